/*
 * Finds what a level or message file would show wrongly in play, by running the game's own physics
 * and placement code on a copy of the level. check_play looks at textures first, then measures
 * where each object lies against the box the player can reach, and last steps the physics from the
 * player's start. The last two share one World, and since the physics may move the player, it has
 * to come after the measuring. The message check stands apart: it maps each character to its font
 * cell and compares what that cell shows.
 */
#include "check/play_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/text.h"
#include "player/physicengine.h"
#include "render/glyph_cells.h"
#include "render/orender.h"
#include "render/parent_chain.h"
#include "scene/world.h"

namespace umo {

namespace {

// How long the start is watched: long enough for a start a little above the
// ground to land on it.
constexpr int kSettleFrames = 300;

std::string object_name(const GameFile& g, size_t i) {
    return "objekte[" + std::to_string(i) + "] \"" + g.objekte[i]->name + "\"";
}

std::string number(double v) {
    // Six significant digits without trailing zeros: 12.50 gives 12.5, and 1234567 gives
    // 1.23457e+06.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::string bounds_text(const Box& b) {
    std::string s = "bounds";
    const char* axes[] = {" x ", ", y ", ", z "};
    for (size_t k = 0; k < 3; ++k) s += axes[k] + number(b.lo[k]) + ".." + number(b.hi[k]);
    return s;
}

// Copies each object, so stepping the physics leaves the loaded level unchanged. The order is
// kept: an index into w.objekte names the same object in g.objekte, which the warnings rely on.
World world_of(const GameFile& g) {
    World w;
    for (const auto& o : g.objekte) w.objekte.push_back(std::make_unique<TObjekt>(*o));
    return w;
}

// The player's start as the frame loop steps it with no key held: the
// physics' own ground check, fall and refusal.
void check_player_start(World& w, const std::string& level, CheckReport& report) {
    // Object 0 is the player, so the level must have at least one object.
    TObjekt& player = *w.objekte[0];
    player.altx = player.pos[0];
    // alty takes pos[2], since pos[1] is the height.
    player.alty = player.pos[2];
    const std::string at = "(" + number(player.pos[0]) + ", " + number(player.pos[1]) + ", " +
                           number(player.pos[2]) + ")";
    Tphysicengine physics(w);
    bool found = false;
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        // Reset before each Height call, so that another value afterwards can only come from that
        // call.
        physics.eck = -1;
        physics.Height(0);
        // Taken on the first frame alone, at the start as stored, before jumper and back have had
        // a chance to move the player.
        if (frame == 0) found = physics.eck != -1;
        physics.jumper(0);
        physics.back(0);
    }
    const std::string what = "the player's start " + at;
    // At most one error is given, the most basic cause first. Unlike found, complete and mz are
    // read as the last frame left them, after the player has had time to land.
    if (!found) {
        report.error(level, what,
                     "no ground below: no face of an object with boden lies under its x and z, so "
                     "the physics refuses every step and the player cannot walk");
    } else if (!player.complete) {
        report.error(level, what,
                     "the physics refuses it every frame: the ground under it lies more than 0.4 "
                     "above height 0, where the player's ground starts, or the start is inside a "
                     "ground object; the player cannot walk");
    } else if (player.mz == Tphysicengine::kNoGround) {
        report.error(level, what,
                     "no ground below: the ground faces under it all lie above the player's feet, "
                     "and the player falls away");
    }
}

bool has_points(const TObjekt& o) {
    return !o.punkte.empty();
}

// Bounds in the object's own coordinates. Needs at least one point, so callers test has_points
// first. It grows from the first point rather than from zero, which would pull the origin into the
// box of an object modelled away from it.
Box own_box(const TObjekt& o) {
    const realo& p0 = o.punkte[0];
    Box b{{p0.x, p0.y, p0.z}, {p0.x, p0.y, p0.z}};
    for (const realo& p : o.punkte) b.add({{p.x, p.y, p.z}, {p.x, p.y, p.z}});
    return b;
}

// Where the physics can stand the player: the points of the ground objects
// placed by their positions alone, and the eye above them.
bool reach_box(const GameFile& g, Box& out) {
    bool any = false;
    for (size_t i = 1; i < g.objekte.size(); ++i) {
        const TObjekt& o = *g.objekte[i];
        if (!o.boden || o.flache.empty() || !has_points(o)) continue;
        Box b = own_box(o);
        for (size_t k = 0; k < 3; ++k) {
            b.lo[k] += o.pos[k];
            b.hi[k] += o.pos[k];
        }
        // The first box replaces whatever out held, so an unset box cannot widen the result. When
        // no object qualifies, the function returns false and out must not be used.
        if (!any) out = b;
        out.add(b);
        any = true;
    }
    // Room for the eye, added once after all boxes are joined: flat ground at height 0 gives a
    // reach from 0 to 1 in y.
    out.hi[1] += 1.0;
    return any;
}

// Shortest distance between two boxes, 0 when they touch or overlap. On each axis at most one of
// the two differences is positive: x 0..2 against 5..9 gives 3. With a further 4 on y and overlap
// on z, the result is 5.
double gap(const Box& a, const Box& b) {
    double sum = 0;
    for (size_t k = 0; k < 3; ++k) {
        const double d = std::max({0.0, a.lo[k] - b.hi[k], b.lo[k] - a.hi[k]});
        sum += d * d;
    }
    return std::sqrt(sum);
}

double largest_extent(const Box& b) {
    return std::max({b.hi[0] - b.lo[0], b.hi[1] - b.lo[1], b.hi[2] - b.lo[2]});
}

// Drawn objects by their bounds as the renderer places them (parents,
// rotations): beyond the far plane from every place the player can stand,
// or far larger than the ground.
void check_object_places(const GameFile& g, const World& w, const std::string& level,
                         CheckReport& report) {
    Box reach;
    // Without ground there is nothing to measure distance or size against.
    if (!reach_box(g, reach)) return;
    ParentChain chain;
    const double ground_size = largest_extent(reach);
    for (size_t i = 1; i < w.objekte.size(); ++i) {
        const TObjekt& o = *w.objekte[i];
        if (!o.visible || o.flache.empty() || !has_points(o)) continue;
        // The box is moved into the level's coordinates through the whole parent chain, so that it
        // can be compared with reach.
        const Box b = transform_box(chain_matrix(chain.walk(w, o)), own_box(o));
        const double away = gap(b, reach);
        // An object too far away is not also reported for its size. The size limit scales with the
        // ground: for ground 50 units across, an object is reported above 400.
        if (away > kFarPlane) {
            report.warning(level, object_name(g, i),
                           "never seen: its " + bounds_text(b) + " lie " + number(away) +
                               " units from the nearest place the player can stand (the "
                               "ground's " +
                               bounds_text(reach) + "), and the view reaches " + number(kFarPlane));
        } else if (ground_size > 0 && largest_extent(b) > kLargerThanGround * ground_size) {
            report.warning(level, object_name(g, i),
                           "far larger than the level: its " + bounds_text(b) + " span " +
                               number(largest_extent(b)) + " units, the ground's " +
                               number(ground_size) +
                               " (scale its points, as import-obj "
                               "--scale or \"scale\" beside \"mesh\" do)");
        }
        // Independent of the tests above, so one object can get two warnings.
        if (o.flache.size() > kManyFaces) {
            report.warning(level, object_name(g, i),
                           std::to_string(o.flache.size()) + " faces, more than " +
                               std::to_string(kManyFaces) +
                               ": drawn on a software renderer, it alone lowers the frame rate "
                               "(its " +
                               bounds_text(b) + ")");
        }
    }
}

void check_untextured(const GameFile& g, const std::string& level, CheckReport& report) {
    const size_t n = g.texturen.size();
    if (n == 0) return;
    // The player is never drawn; a zombie marker is hidden at start-up.
    for (size_t i = 1; i < g.objekte.size(); ++i) {
        const TObjekt& o = *g.objekte[i];
        // A negative index is outside as well; the sign is tested before the cast to an unsigned
        // type.
        if (o.texture >= 0 && static_cast<size_t>(o.texture) < n) continue;
        if (!o.visible || o.wall || o.flache.empty()) continue;
        report.warning(level, object_name(g, i),
                       "texture " + std::to_string(o.texture) + " is outside texturen (" +
                           std::to_string(n) + "): it is drawn untextured");
    }
}

// The UTF-8 sequences of a line's characters, one each.
std::vector<std::string> characters(const std::string& utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        // Starting at 1 guarantees progress even on a stray continuation byte. The bytes 61 C3 A9
        // give two entries, 61 and C3 A9.
        size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

std::string code_point_text(const std::u16string& units) {
    char32_t cp = units.empty() ? 0 : units[0];
    // Two units are a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200, shown as U+1F600.
    // A single unit is padded to four digits, as in U+0041.
    if (units.size() == 2) cp = 0x10000 + ((units[0] - 0xD800u) << 10) + (units[1] - 0xDC00u);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    return code;
}

// What the font shows for one UTF-16 code unit: the character its cell was
// made for, or nothing for an empty cell. The font texture repeats.
std::string drawn_as(char16_t c) {
    // In C++ the remainder of a negative number is negative, so kGlyphCells is added and the
    // remainder taken again: cell -1 becomes the last cell, as on a repeating texture.
    const int32_t cell = ((glyph_cell(c) % kGlyphCells) + kGlyphCells) % kGlyphCells;
    if (static_cast<size_t>(cell) >= kGlyphCellCharacters.size()) return "";
    return std::string(1, kGlyphCellCharacters[static_cast<size_t>(cell)]);
}

}  // namespace

void check_play(const GameFile& g, const std::string& level, CheckReport& report) {
    check_untextured(g, level, report);
    // One copy of the level for both: the places first, as the physics
    // moves the player.
    World w = world_of(g);
    check_object_places(g, w, level, report);
    check_player_start(w, level, report);
}

void check_message_glyphs(const std::vector<std::string>& lines, const std::string& path,
                          CheckReport& report) {
    for (size_t n = 0; n < lines.size(); ++n) {
        std::vector<std::string> told;
        for (const std::string& c : characters(lines[n])) {
            const std::u16string units = utf8_to_utf16(c);
            std::string drawn;
            // Each UTF-16 unit draws its own cell, so a surrogate pair gives two. An empty cell is
            // written as a space, which lets a space in the message match it and pass.
            for (const char16_t u : units) drawn += drawn_as(u).empty() ? " " : drawn_as(u);
            if (drawn == c || std::find(told.begin(), told.end(), c) != told.end()) continue;
            told.push_back(c);
            const bool blank = drawn.find_first_not_of(' ') == std::string::npos;
            report.warning(path, "line " + std::to_string(n + 1) + " \"" + lines[n] + "\"",
                           "the HUD font has no '" + c + "' (" + code_point_text(units) +
                               "): it is drawn as " +
                               (blank ? std::string("an empty cell") : "'" + drawn + "'"));
        }
    }
}

}  // namespace umo
