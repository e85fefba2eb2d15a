#pragma once

#include <cstdint>

#include "scene/opcodes.h"
#include "scene/skript.h"

namespace umo::demo {

// Writes an event script block by block, with the opcodes by their names in
// the opcode table. A block
// starts with block(), lists its conditions (all must hold), then its actions.
class ScriptWriter {
  public:
    // Keys the key condition knows: letters by their place in the alphabet.
    enum Key : int32_t { kKeyB = 2, kKeyC = 3 };

    ScriptWriter& block() { return op(op_code("block")); }

    ScriptWriter& key_held(Key key) { return op(op_code("key_held"), key); }
    ScriptWriter& near(int32_t object, int32_t other, int32_t distance) {
        return op(op_code("near"), object, other, distance);
    }
    ScriptWriter& running(int32_t animation) { return op(op_code("running"), animation); }
    ScriptWriter& stopped(int32_t animation) { return op(op_code("stopped"), animation); }
    ScriptWriter& forwards(int32_t animation) { return op(op_code("forwards"), animation); }

    ScriptWriter& show_message(int32_t line) { return op(op_code("show_message"), line); }
    // Moves add amount × 0.01 units, turns amount × 0.1 degrees, per run.
    ScriptWriter& move_y(int32_t object, int32_t amount) {
        return op(op_code("move_y"), object, amount);
    }
    ScriptWriter& turn_y(int32_t object, int32_t amount) {
        return op(op_code("turn_y"), object, amount);
    }
    ScriptWriter& lit(int32_t object) { return op(op_code("lit"), object); }
    ScriptWriter& unlit(int32_t object) { return op(op_code("unlit"), object); }
    ScriptWriter& ground_off(int32_t object) { return op(op_code("ground_off"), object); }
    ScriptWriter& loop_sound(int32_t sound) { return op(op_code("loop_sound"), sound); }
    ScriptWriter& play_sound(int32_t sound) { return op(op_code("play_sound"), sound); }
    ScriptWriter& repeat_on(int32_t animation) { return op(op_code("repeat_on"), animation); }
    ScriptWriter& ping_pong_on(int32_t animation) { return op(op_code("ping_pong_on"), animation); }
    ScriptWriter& start(int32_t animation) { return op(op_code("start_animation"), animation); }

    TSkript done() const { return script_; }

  private:
    ScriptWriter& op(int32_t code, int32_t target = 0, int32_t amount = 0, int32_t distance = 0) {
        script_.code.push_back({code, target, amount, distance, 0});
        return *this;
    }

    TSkript script_;
};

}  // namespace umo::demo
