#pragma once

#include <cstdint>

#include "scene/skript.h"

namespace umo::demo {

// Writes an event script block by block, with the opcodes by name. A block
// starts with block(), lists its conditions (all must hold), then its actions.
class ScriptWriter {
  public:
    // Keys the key condition knows: letters by their place in the alphabet.
    enum Key : int32_t { kKeyB = 2, kKeyC = 3 };

    ScriptWriter& block() { return op(1); }

    ScriptWriter& key_held(Key key) { return op(101, key); }
    ScriptWriter& near(int32_t object, int32_t other, int32_t distance) {
        return op(102, object, other, distance);
    }
    ScriptWriter& running(int32_t animation) { return op(103, animation); }
    ScriptWriter& stopped(int32_t animation) { return op(104, animation); }
    ScriptWriter& forwards(int32_t animation) { return op(105, animation); }

    ScriptWriter& show_message(int32_t line) { return op(529, line); }
    // Moves add amount × 0.01 units, turns amount × 0.1 degrees, per run.
    ScriptWriter& move_y(int32_t object, int32_t amount) { return op(532, object, amount); }
    ScriptWriter& turn_y(int32_t object, int32_t amount) { return op(535, object, amount); }
    ScriptWriter& lit(int32_t object) { return op(537, object); }
    ScriptWriter& unlit(int32_t object) { return op(538, object); }
    ScriptWriter& ground_off(int32_t object) { return op(545, object); }
    ScriptWriter& loop_sound(int32_t sound) { return op(547, sound); }
    ScriptWriter& play_sound(int32_t sound) { return op(549, sound); }
    ScriptWriter& repeat_on(int32_t animation) { return op(557, animation); }
    ScriptWriter& ping_pong_on(int32_t animation) { return op(555, animation); }
    ScriptWriter& start(int32_t animation) { return op(559, animation); }

    TSkript done() const { return script_; }

  private:
    ScriptWriter& op(int32_t code, int32_t target = 0, int32_t amount = 0, int32_t distance = 0) {
        script_.code.push_back({code, target, amount, distance, 0});
        return *this;
    }

    TSkript script_;
};

}  // namespace umo::demo
