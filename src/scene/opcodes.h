#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace umo {

// What an instruction's slots 1..3 hold (slot 4 is read by no opcode).
enum class ArgKind : uint8_t {
    none,
    key,        // a key by its place in the alphabet, 40/41 the mouse buttons
    object,     // an index into objekte
    animation,  // an index into animationen
    sound,      // an index into sounds
    script,     // an index into skripte
    message,    // a line of messages.txt, counted from 1
    amount,     // a signed step: hundredths of a unit, tenths of a degree
    distance,   // whole world units
};

// One opcode of the event scripts: its number, the name the tools show it
// by, and what its slots 1..3 mean.
struct Opcode {
    int32_t code;
    std::string_view name;
    std::array<ArgKind, 3> args;
};

namespace opcode_table {
using A = ArgKind;
inline constexpr Opcode kAll[] = {
    {1, "block", {}},
    {101, "key_held", {A::key}},
    {102, "near", {A::object, A::object, A::distance}},
    {103, "running", {A::animation}},
    {104, "stopped", {A::animation}},
    {105, "forwards", {A::animation}},
    {529, "show_message", {A::message}},
    {530, "run_script", {A::script}},
    {531, "move_x", {A::object, A::amount}},
    {532, "move_y", {A::object, A::amount}},
    {533, "move_z", {A::object, A::amount}},
    {534, "turn_x", {A::object, A::amount}},
    {535, "turn_y", {A::object, A::amount}},
    {536, "turn_z", {A::object, A::amount}},
    {537, "lit", {A::object}},
    {538, "unlit", {A::object}},
    {545, "ground_off", {A::object}},
    {546, "ground_toggle", {A::object}},
    {547, "loop_sound", {A::sound}},
    {548, "stop_sound", {A::sound}},
    {549, "play_sound", {A::sound}},
    {554, "ping_pong_off", {A::animation}},
    {555, "ping_pong_on", {A::animation}},
    {556, "repeat_off", {A::animation}},
    {557, "repeat_on", {A::animation}},
    {558, "stop_animation", {A::animation}},
    {559, "start_animation", {A::animation}},
};
}  // namespace opcode_table

// The opcodes the interpreter knows, in the order of their numbers.
inline constexpr std::span<const Opcode> kOpcodes{opcode_table::kAll};

// The opcode of that number or name, or null.
constexpr const Opcode* opcode_of(int32_t code) {
    for (const Opcode& op : opcode_table::kAll) {
        if (op.code == code) return &op;
    }
    return nullptr;
}
constexpr const Opcode* opcode_named(std::string_view name) {
    for (const Opcode& op : opcode_table::kAll) {
        if (op.name == name) return &op;
    }
    return nullptr;
}

// The keys the key condition knows, by the name the tools show: letters by
// their place in the alphabet, and the two mouse buttons.
struct ScriptKeyName {
    int32_t target;
    std::string_view name;
};
inline constexpr ScriptKeyName kScriptKeyNames[] = {
    {1, "A"},  {2, "B"},           {3, "C"},
    {4, "D"},  {5, "E"},           {19, "S"},
    {23, "W"}, {40, "mouse_left"}, {41, "mouse_right"},
};

// The number of a named opcode, for code that writes or dispatches on it; a
// name the table lacks does not compile.
consteval int32_t op_code(std::string_view name) {
    // By value, not through opcode_named: the sanitizers' pointer checks are
    // no constant expressions.
    for (const Opcode& o : opcode_table::kAll) {
        if (o.name == name) return o.code;
    }
    throw "no opcode of that name";
}

}  // namespace umo
