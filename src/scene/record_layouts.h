/*
 * Describes each stored record type as a constexpr tuple of rows that generic code walks field by
 * field. A row's member type and storage tag choose its encoding at compile time; its last number
 * places it in the JSON, independently of the row order. Rows made with shown() take no bytes in
 * the file. A list counts towards the smallest record only with its four-byte length:
 * kObjektFields comes to 340 bytes, 48 of them pos, 256 the name and 16 the four mesh counts. The
 * mesh rows hold JSON places 2 to 5, which both object tables must leave free.
 */
#pragma once

#include <tuple>

#include "scene/animation.h"
#include "scene/fogger.h"
#include "scene/licht.h"
#include "scene/line.h"
#include "scene/objekt.h"
#include "scene/record_fields.h"
#include "scene/skript.h"
#include "scene/sound_entry.h"
#include "scene/texture.h"

namespace umo {

// The layout of every record of the level files, once. A table's rows are in
// the file's order; the binary readers and writers, dump's JSON and build's
// reading of it, and the smallest record sizes that bound a count all walk
// these tables. A field is added by adding its row (and its member).

// The mesh lists, the same in a game file's object and an object file.
inline constexpr auto kMeshFields = std::tuple{
    field("punkte", &TObjekt::punkte, "points", 2),
    field("normals", &TObjekt::normals, "vertex normals", 3),
    field("flachnormals", &TObjekt::flachnormals, "face normals", 4),
    field("flache", &TObjekt::flache, "faces", 5),
};

// An object of the game file. The player's (the first) x and z are stored
// negated.
inline constexpr auto kObjektFields = std::tuple_cat(
    std::tuple{
        shown("list", &TObjekt::list, 0),
        field("pos", &TObjekt::pos, "object position", 1),
        field("texture", &TObjekt::texture, "object material index", 6),
        field("name", &TObjekt::name, "object name", 12),
        field("sector", &TObjekt::sector, "object sector", 11),
        field("visible", &TObjekt::visible, "object flags", 21),
        field("boden", &TObjekt::boden, "object flags", 23),
        field("solid", &TObjekt::solid, "object flags", 19),
        field("parent", &TObjekt::parent, "object parent index", 7),
        field("culling", &TObjekt::culling, "object flags", 20),
        field("light", &TObjekt::light, "object flags", 24),
        field("wall", &TObjekt::wall, "object flags", 25),
        field("listed", &TObjekt::listed, "object flags", 26),
        field("startpos", &TObjekt::startpos, "object flags", 27),
        shown("hp", &TObjekt::hp, 8),
        shown("startframe", &TObjekt::startframe, 9),
        shown("stage", &TObjekt::stage, 10),
        shown("scale", &TObjekt::scale, 13),
        shown("mz", &TObjekt::mz, 14),
        shown("altx", &TObjekt::altx, 15),
        shown("alty", &TObjekt::alty, 16),
        shown("jump", &TObjekt::jump, 17),
        shown("jumpimp", &TObjekt::jumpimp, 18),
        shown("enabled", &TObjekt::enabled, 22),
        shown("complete", &TObjekt::complete, 28),
        shown("hit", &TObjekt::hit, 29),
    },
    kMeshFields);

// An object file (.umo).
inline constexpr auto kObjectFileFields = std::tuple_cat(
    std::tuple{
        field("pos", &TObjekt::pos, "position", 0),
        field("texture", &TObjekt::texture, "material index", 1),
    },
    kMeshFields);

// A light. The file starts with the name, while the JSON starts with pos (place 0) and ends with
// the name (place 7). The two flags also differ in order: spot comes before enabled in the file
// but after it in the JSON. Both carry the same text for a short read, so a message about "light
// flags" does not tell which one was cut off. Giving a new field a place in the middle means
// renumbering the later places, while its row goes where its bytes lie.
inline constexpr auto kLichtFields = std::tuple{
    field("name", &TLicht::name, "light name", 7),
    field("sektion", &TLicht::sektion, "light section", 2),
    field("cutoff", &TLicht::cutoff, "light cut-off", 3),
    field("winkel", &TLicht::winkel, "light exponent", 4),
    field("spot", &TLicht::spot, "light flags", 6),
    field("enabled", &TLicht::enabled, "light flags", 5),
    field("pos", &TLicht::pos, "light position", 0),
    field("color", &TLicht::color, "light colour", 1),
};

// A material.
inline constexpr auto kTextureFields = std::tuple{
    shown("tex", &TTexture::tex, 0),
    field("bump", &TTexture::bump, "material flags", 3),
    field("spec", &TTexture::spec, "material flags", 2),
    field("def", &TTexture::def, "material flags", 1),
    shown("active", &TTexture::active, 4),
    field("name", &TTexture::name, "material name", 5),
    field("pfad1", &TTexture::pfad1, "material image path", 6),
    field("pfad2", &TTexture::pfad2, "material image path", 7),
    field("pfad3", &TTexture::pfad3, "material image path", 8),
};

// An animation of the game file.
inline constexpr auto kAnimationFields = std::tuple{
    field("name", &TAnimation::name, "animation name", 13),
    field("objekt", &TAnimation::objekt, "animation target name", 14),
    field("art", &TAnimation::art, "animation kind", 7),
    field("frame", &TAnimation::frame, "animation frame", 8),
    field("startframe", &TAnimation::startframe, "animation start", 9),
    field("endframe", &TAnimation::endframe, "animation end", 10),
    field("active", &TAnimation::active, "animation flags", 15),
    field("pingpong", &TAnimation::pingpong, "animation flags", 12),
    field("always", &TAnimation::always, "animation flags", 11),
    field<stored::PaddedKeys>("pos", &TAnimation::pos, "animation transform keys", 0),
    field("color", &TAnimation::color, "animation colour keys", 4),
    field("keys", &TAnimation::keys, "animation key times", 5),
    field("fade", &TAnimation::fade, "animation easings", 6),
    field("punkte", &TAnimation::punkte, "animation point frames", 1),
    field("fnormals", &TAnimation::fnormals, "animation face-normal frames", 2),
    field("normals", &TAnimation::normals, "animation vertex-normal frames", 3),
    shown("ispingpong", &TAnimation::ispingpong, 16),
};

// An animation file (.anim): no name, target or running flag, and its
// transform keys without the unused bytes.
inline constexpr auto kAnimationFileFields = std::tuple{
    field("art", &TAnimation::art, "kind", 7),
    field("frame", &TAnimation::frame, "frame", 8),
    field("startframe", &TAnimation::startframe, "start", 9),
    field("endframe", &TAnimation::endframe, "end", 10),
    field("pingpong", &TAnimation::pingpong, "ping-pong flag", 12),
    field("always", &TAnimation::always, "repeat flag", 11),
    field("pos", &TAnimation::pos, "transform keys", 0),
    field("color", &TAnimation::color, "colour keys", 4),
    field("keys", &TAnimation::keys, "key times", 5),
    field("fade", &TAnimation::fade, "easings", 6),
    field("punkte", &TAnimation::punkte, "point frames", 1),
    field("fnormals", &TAnimation::fnormals, "face-normal frames", 2),
    field("normals", &TAnimation::normals, "vertex-normal frames", 3),
};

// An event script, which is a single list of instructions. The Script tag matters to the JSON
// side; the binary reader treats the list like other rows of int32, a count and then five values
// per instruction. Two instructions thus take 4 + 2 * 20 = 44 bytes, and an empty script is just a
// count of zero, which is why the smallest record is 4 bytes.
inline constexpr auto kSkriptFields = std::tuple{
    field<stored::Script>("code", &TSkript::code, "script instructions", 0),
};

// A sound entry. Both members are 256-byte texts and there is no list, so a record takes exactly
// 512 bytes, however short the path and the name are. File and JSON share one order here.
inline constexpr auto kSoundFields = std::tuple{
    field("ort", &SoundEntry::ort, "sound path", 0),
    field("parent", &SoundEntry::parent, "sound owner name", 1),
};

// A fog volume.
inline constexpr auto kFoggerFields = std::tuple{
    field("start", &TFogger::start, "fog start", 3),
    field("ende", &TFogger::ende, "fog end", 4),
    field("pos", &TFogger::pos, "fog centre", 0),
    field("color", &TFogger::color, "fog colour", 1),
    field("fogcol", &TFogger::fogcol, "fog colour", 2),
};

// A line set.
inline constexpr auto kLineFields = std::tuple{
    field("dicke", &TLine::dicke, "line thickness", 3),
    field("punkte", &TLine::punkte, "line points", 0),
    field("lines", &TLine::lines, "line segments", 1),
    field<stored::Rgb>("color", &TLine::color, "line colour", 2),
};

// The build stops unless the places in each table run from 0 to one less than its row count,
// without gap or repeat. kObjektFields has 26 rows of its own and 4 mesh rows, so it must fill 0
// to 29. With a repeated place json_keys would overwrite one key and leave another empty, and
// for_each_json_field would pass two rows at one place and none at another. The order of the rows
// is not checked: swapping two still compiles but changes which bytes each member gets. A new
// table needs its own term here.
static_assert(json_order_is_whole(kObjektFields) && json_order_is_whole(kObjectFileFields) &&
              json_order_is_whole(kLichtFields) && json_order_is_whole(kTextureFields) &&
              json_order_is_whole(kAnimationFields) && json_order_is_whole(kAnimationFileFields) &&
              json_order_is_whole(kSkriptFields) && json_order_is_whole(kSoundFields) &&
              json_order_is_whole(kFoggerFields) && json_order_is_whole(kLineFields));

}  // namespace umo
