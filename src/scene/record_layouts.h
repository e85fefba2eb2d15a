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
// the file's order, which dump's JSON keeps too; the binary readers and
// writers, dump's JSON and build's reading of it, and the smallest record
// sizes that bound a count all walk these tables. A field is added by adding
// its row (and its member).

// The mesh lists, the same in a game file's object and an object file.
inline constexpr auto kMeshFields = std::tuple{
    field("punkte", &TObjekt::punkte, "points"),
    field("normals", &TObjekt::normals, "vertex normals"),
    field("flachnormals", &TObjekt::flachnormals, "face normals"),
    field("flache", &TObjekt::flache, "faces"),
};

// An object of the game file. The player's (the first) x and z are stored
// negated.
inline constexpr auto kObjektFields = std::tuple_cat(
    std::tuple{
        shown("list", &TObjekt::list),
        field("pos", &TObjekt::pos, "object position"),
        field("texture", &TObjekt::texture, "object material index"),
        field("name", &TObjekt::name, "object name"),
        field("sector", &TObjekt::sector, "object sector"),
        field("visible", &TObjekt::visible, "object flags"),
        field("boden", &TObjekt::boden, "object flags"),
        field("solid", &TObjekt::solid, "object flags"),
        field("parent", &TObjekt::parent, "object parent index"),
        field("culling", &TObjekt::culling, "object flags"),
        field("light", &TObjekt::light, "object flags"),
        field("wall", &TObjekt::wall, "object flags"),
        field("listed", &TObjekt::listed, "object flags"),
        field("startpos", &TObjekt::startpos, "object flags"),
        shown("hp", &TObjekt::hp),
        shown("startframe", &TObjekt::startframe),
        shown("stage", &TObjekt::stage),
        shown("scale", &TObjekt::scale),
        shown("mz", &TObjekt::mz),
        shown("altx", &TObjekt::altx),
        shown("alty", &TObjekt::alty),
        shown("jump", &TObjekt::jump),
        shown("jumpimp", &TObjekt::jumpimp),
        shown("enabled", &TObjekt::enabled),
        shown("complete", &TObjekt::complete),
        shown("hit", &TObjekt::hit),
    },
    kMeshFields);

// An object file (.umo).
inline constexpr auto kObjectFileFields = std::tuple_cat(
    std::tuple{
        field("pos", &TObjekt::pos, "position"),
        field("texture", &TObjekt::texture, "material index"),
    },
    kMeshFields);

inline constexpr auto kLichtFields = std::tuple{
    field("name", &TLicht::name, "light name"),
    field("sektion", &TLicht::sektion, "light section"),
    field("cutoff", &TLicht::cutoff, "light cut-off"),
    field("winkel", &TLicht::winkel, "light exponent"),
    field("spot", &TLicht::spot, "light flags"),
    field("enabled", &TLicht::enabled, "light flags"),
    field("pos", &TLicht::pos, "light position"),
    field("color", &TLicht::color, "light colour"),
};

// A material.
inline constexpr auto kTextureFields = std::tuple{
    shown("tex", &TTexture::tex),
    field("bump", &TTexture::bump, "material flags"),
    field("spec", &TTexture::spec, "material flags"),
    field("def", &TTexture::def, "material flags"),
    shown("active", &TTexture::active),
    field("name", &TTexture::name, "material name"),
    field("pfad1", &TTexture::pfad1, "material image path"),
    field("pfad2", &TTexture::pfad2, "material image path"),
    field("pfad3", &TTexture::pfad3, "material image path"),
};

// An animation of the game file.
inline constexpr auto kAnimationFields = std::tuple{
    field("name", &TAnimation::name, "animation name"),
    field("objekt", &TAnimation::objekt, "animation target name"),
    field("art", &TAnimation::art, "animation kind"),
    field("frame", &TAnimation::frame, "animation frame"),
    field("startframe", &TAnimation::startframe, "animation start"),
    field("endframe", &TAnimation::endframe, "animation end"),
    field("active", &TAnimation::active, "animation flags"),
    field("pingpong", &TAnimation::pingpong, "animation flags"),
    field("always", &TAnimation::always, "animation flags"),
    field<stored::PaddedKeys>("pos", &TAnimation::pos, "animation transform keys"),
    field("color", &TAnimation::color, "animation colour keys"),
    field("keys", &TAnimation::keys, "animation key times"),
    field("fade", &TAnimation::fade, "animation easings"),
    field("punkte", &TAnimation::punkte, "animation point frames"),
    field("fnormals", &TAnimation::fnormals, "animation face-normal frames"),
    field("normals", &TAnimation::normals, "animation vertex-normal frames"),
    shown("ispingpong", &TAnimation::ispingpong),
};

// An animation file (.anim): no name, target or running flag, and its
// transform keys without the unused bytes.
inline constexpr auto kAnimationFileFields = std::tuple{
    field("art", &TAnimation::art, "kind"),
    field("frame", &TAnimation::frame, "frame"),
    field("startframe", &TAnimation::startframe, "start"),
    field("endframe", &TAnimation::endframe, "end"),
    field("pingpong", &TAnimation::pingpong, "ping-pong flag"),
    field("always", &TAnimation::always, "repeat flag"),
    field("pos", &TAnimation::pos, "transform keys"),
    field("color", &TAnimation::color, "colour keys"),
    field("keys", &TAnimation::keys, "key times"),
    field("fade", &TAnimation::fade, "easings"),
    field("punkte", &TAnimation::punkte, "point frames"),
    field("fnormals", &TAnimation::fnormals, "face-normal frames"),
    field("normals", &TAnimation::normals, "vertex-normal frames"),
};

inline constexpr auto kSkriptFields = std::tuple{
    field<stored::Script>("code", &TSkript::code, "script instructions"),
};

inline constexpr auto kSoundFields = std::tuple{
    field("ort", &SoundEntry::ort, "sound path"),
    field("parent", &SoundEntry::parent, "sound owner name"),
};

// A fog volume.
inline constexpr auto kFoggerFields = std::tuple{
    field("start", &TFogger::start, "fog start"),    field("ende", &TFogger::ende, "fog end"),
    field("pos", &TFogger::pos, "fog centre"),       field("color", &TFogger::color, "fog colour"),
    field("fogcol", &TFogger::fogcol, "fog colour"),
};

// A line set.
inline constexpr auto kLineFields = std::tuple{
    field("dicke", &TLine::dicke, "line thickness"),
    field("punkte", &TLine::punkte, "line points"),
    field("lines", &TLine::lines, "line segments"),
    field<stored::Rgb>("color", &TLine::color, "line colour"),
};

}  // namespace umo
