/*
 * Edits a loaded level so that a test can drive it through the game's own scripts. The changes go
 * into the objects, messages, animations and frame script of a Level between read_level() and
 * write_level(). New entries are appended and unwanted enemy markers hidden rather than erased,
 * because script instructions refer to things by number. Script blocks are appended too, so the
 * order of the calls becomes the order in the script.
 */
#include "variant_edits.h"

#include <algorithm>
#include <cmath>

#include "core/error.h"
#include "core/file_io.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo::e2e {

namespace {

// Script opcodes used here.
constexpr int32_t kBlock = 1;
constexpr int32_t kKeyHeld = 101;
constexpr int32_t kNear = 102;
constexpr int32_t kStopped = 104;
constexpr int32_t kShowMessage = 529;
constexpr int32_t kRunScript = 530;
constexpr int32_t kMoveX = 531;
constexpr int32_t kMoveZ = 533;
constexpr int32_t kStart = 559;
constexpr int32_t kKeyB = 2;
constexpr int32_t kKeyC = 3;
constexpr int32_t kPlayer = 0;

std::string game_path(const std::string& dir) {
    return dir + "/game.umg";
}
std::string messages_path(const std::string& dir) {
    return dir + "/messages.txt";
}

// The frame script is number 1; empty scripts fill the list up to it if needed. The reference
// survives later growth of the list, which holds pointers.
TSkript& frame_script(Level& level) {
    auto& scripts = level.game.skripte;
    while (scripts.size() < 2) scripts.push_back(std::make_unique<TSkript>());
    return *scripts[1];
}

void emit(TSkript& s, int32_t op, int32_t target = 0, int32_t amount = 0, int32_t distance = 0) {
    s.code.push_back({op, target, amount, distance, 0});
}

// An invisible point outside every sector: never ground, never streamed.
int32_t add_point(Level& level, const std::string& name, const realo& at) {
    auto o = std::make_unique<TObjekt>(level.random);
    o->name = name;
    o->sector = -1;
    o->visible = false;
    o->listed = false;
    o->setpos(at.x, at.y, at.z);
    level.game.objekte.push_back(std::move(o));
    return static_cast<int32_t>(level.game.objekte.size() - 1);
}

// Appends a line to the message list; returns its number (from 1).
int32_t add_message(Level& level, const std::string& text) {
    std::string& m = level.messages;
    // An unterminated last line is closed first, or the text would join it. "a\r\nb" gets its line
    // end, counts 2 lines, and the new one is number 3.
    if (!m.empty() && m.back() != '\n') m += "\r\n";
    const auto lines = std::count(m.begin(), m.end(), '\n');
    m += text + "\r\n";
    return static_cast<int32_t>(lines + 1);
}

// A timer that names nothing: restarted in every frame a key is held, it
// runs on for a moment after the key is let go.
int32_t add_latch(Level& level) {
    auto a = std::make_unique<TAnimation>(level.random);
    a->name = "E2E.Riegel";
    a->objekt = a->name;
    // Key times run down to 0, so the timer lasts 100 ms; fade and pos need an entry for each key.
    a->keys = {100, 0};
    a->fade = {0, 0};
    a->pos = {{}, {}};
    level.game.animationen.push_back(std::move(a));
    return static_cast<int32_t>(level.game.animationen.size() - 1);
}

// Hundredths of a unit, the step of the script's moves.
int32_t hundredths(double d) {
    // Rounding absorbs binary error: 0.29 * 100 may miss 29 by a hair and still gives 29, while
    // 0.295 is half a step off and throws.
    const double h = std::round(d * 100.0);
    if (std::abs(h - d * 100.0) > 1e-6) throw Error("station distances must be whole hundredths");
    return static_cast<int32_t>(h);
}

// One block: three conditions, then the actions they guard. The moves are relative, b minus a, so
// from (0, 0) to (2.5, -1) the amounts are 250 and -100.
void add_hop(TSkript& s, int32_t key, int32_t latch, int32_t from, Spot a, Spot b) {
    emit(s, kBlock);
    emit(s, kKeyHeld, key);
    emit(s, kStopped, latch);
    emit(s, kNear, kPlayer, from, 1);
    emit(s, kStart, latch);
    emit(s, kMoveX, kPlayer, hundredths(b.x - a.x));
    emit(s, kMoveZ, kPlayer, hundredths(b.z - a.z));
}

// Clearing wall is what takes an object out of the enemies: the functions below pick markers by
// that flag, so once hidden it is not found again.
void hide_marker(TObjekt& o) {
    o.wall = false;
    o.visible = false;
}

}  // namespace

Level read_level(const std::string& dir) {
    Level level;
    level.dir = dir;
    level.game = read_game_file(game_path(dir), level.random);
    // Read as bytes so that line ends and encoding are written back unchanged.
    const std::vector<uint8_t> bytes = read_file_bytes(messages_path(dir));
    level.messages.assign(bytes.begin(), bytes.end());
    return level;
}

void write_level(const Level& level) {
    write_bytes_file(game_path(level.dir), write_game_file(level.game));
    write_bytes_file(messages_path(level.dir),
                     std::vector<uint8_t>(level.messages.begin(), level.messages.end()));
}

void place_player(Level& level, Spot at) {
    TObjekt& player = *level.game.objekte.at(0);
    player.pos[0] = at.x;
    player.pos[1] = 1.0;
    player.pos[2] = at.z;
}

void remove_enemies(Level& level) {
    for (size_t i = 1; i < level.game.objekte.size(); ++i) {
        if (level.game.objekte[i]->wall) hide_marker(*level.game.objekte[i]);
    }
}

void keep_one_enemy(Level& level, Spot at, double heading) {
    bool kept = false;
    for (size_t i = 1; i < level.game.objekte.size(); ++i) {
        TObjekt& o = *level.game.objekte[i];
        if (!o.wall) continue;
        if (kept) {
            hide_marker(o);
            continue;
        }
        // Only x, z and the heading change; the marker keeps its height and other angles.
        o.pos[0] = at.x;
        o.pos[2] = at.z;
        o.pos[4] = heading;
        kept = true;
    }
    if (!kept) throw Error("the level has no enemy marker");
}

void silence_messages(Level& level) {
    for (auto& script : level.game.skripte) {
        for (Instruction& i : script->code) {
            // Opcode 0 does nothing and keeps the block as it was.
            if (i[0] == kShowMessage) i[0] = 0;
        }
    }
}

void add_probe(Level& level, const realo& point, const std::string& text) {
    // The message comes first because its number goes into the probe's name.
    const int32_t message = add_message(level, text);
    const int32_t probe = add_point(level, "E2E.Probe." + std::to_string(message), point);
    TSkript& s = frame_script(level);
    emit(s, kBlock);
    emit(s, kNear, kPlayer, probe, 1);
    emit(s, kShowMessage, message);
}

void run_frame_script_twice(Level& level) {
    TSkript& s = frame_script(level);
    emit(s, kBlock);
    emit(s, kRunScript, 1);
    emit(s, kRunScript, 1);
}

void add_shuttle(Level& level, const std::vector<Spot>& stations) {
    if (stations.empty()) throw Error("a shuttle needs stations");
    place_player(level, stations.front());
    std::vector<int32_t> points;
    for (size_t k = 0; k < stations.size(); ++k) {
        // The height equals the eye height place_player() sets, so a player standing exactly at a
        // station is at distance 0 from its point.
        points.push_back(add_point(level, "E2E.Station." + std::to_string(k),
                                   {stations[k].x, 1.0, stations[k].z}));
    }
    const int32_t latch = add_latch(level);
    TSkript& s = frame_script(level);
    // Starting the latch inside each hop keeps the next hop of the same
    // frame from firing; holding the key keeps it running until let go.
    for (size_t k = 0; k + 1 < stations.size(); ++k) {
        // Neighbouring stations get a hop each way: three stations make four hops, a single one
        // none.
        add_hop(s, kKeyB, latch, points[k], stations[k], stations[k + 1]);
        add_hop(s, kKeyC, latch, points[k + 1], stations[k + 1], stations[k]);
    }
    // These blocks must follow the hops. Placed earlier, they would start the latch before a hop
    // tested it as stopped, and no press would move the player.
    for (const int32_t key : {kKeyB, kKeyC}) {
        emit(s, kBlock);
        emit(s, kKeyHeld, key);
        emit(s, kStart, latch);
    }
}

}  // namespace umo::e2e
