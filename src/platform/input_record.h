#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input_options.h"
#include "platform/platform.h"

namespace umo {

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

// One thing the program saw of the machine, in the order it saw it.
struct InputEvent {
    enum class Kind {
        clock,  // a clock reading outside a frame (start-up): tick
        mouse,  // a mouse move: the cursor its handler saw
        frame,  // a frame: the clock and the keys held for the whole frame
    };
    Kind kind = Kind::frame;
    uint32_t tick = 0;
    CursorPos cursor;
    KeySet keys;
    // The letters whose printed key is held (what a level's scripts test),
    // which differ from keys under another layout.
    KeySet letters;
};

// What the recorded run had reached after a frame, for a replay to be held
// to: the player's eye and the game's counters.
struct Checkpoint {
    int64_t frame = 0;           // frames run before it was taken, counted from 1
    double x = 0, y = 0, z = 0;  // the player's position, units
    int32_t life = 0;
    int32_t ammo = 0;  // reserve rounds
};

// The input of one run, enough to play it again: the random generator's seed,
// the screen size (mouse look keeps the cursor in a band around its centre),
// the options that change what the mouse does, and the events; and, when the
// recorder was asked for them, checkpoints.
struct InputRecord {
    uint32_t seed = 0;
    int32_t width = 0;
    int32_t height = 0;
    InputOptions input;
    std::vector<InputEvent> events;
    std::vector<Checkpoint> checkpoints;  // in the order of their frames

    int64_t frames() const;
};

// The text of a record is one line each: "umo-input 1", "seed S",
// "screen W H", "mouse-scale F", "invert-y" and "bind ACTION=KEY" when the
// run had them, then "clock T", "mouse X Y" or "frame T KEY...", with the keys
// by name (A .. Z, Shift, Ctrl, Escape, MouseLeft, MouseRight) and the letters
// held by their printed key as "printed:A" .. "printed:Z"; with binds also the
// mouse buttons as the scripts saw them, "printed:MouseLeft" and
// "printed:MouseRight". A line "check X Y Z LIFE AMMO" after a frame is a
// checkpoint of that frame; a replay's input ignores it. Lines starting with
// # are comments ("# gamepad").
std::string input_header_text(uint32_t seed, int32_t width, int32_t height,
                              const InputOptions& input = {});
std::string input_event_line(const InputEvent& event);
// The line of a checkpoint, its numbers written so that they read back exactly.
std::string input_checkpoint_line(const Checkpoint& checkpoint);

// Reads a record; fails naming the file, the line and what is wrong with it,
// also when its last line has no end (the record was cut off inside it).
InputRecord read_input_record(const std::string& path);
InputRecord parse_input_record(const std::string& text, const std::string& name);

}  // namespace umo
