/*
 * Carries out one script action on the world. execute sorts the opcode into a family by range,
 * looks its target up in the matching registry and passes it to a helper that switches on the
 * exact opcode. Messages go to the renderer instead, and a nested script goes back into run.
 * Object changes that the world's indices depend on are announced after the write.
 */
#include "audio/audio_device.h"
#include "platform/platform.h"
#include "render/orender.h"
#include "scene/opcodes.h"
#include "scene/start_now.h"
#include "scene/world.h"
#include "script/compiler.h"

namespace umo {

namespace {

constexpr int32_t kMessageTime = 3000;  // ms the HUD shows a message

// 531..536: x, y, z by hundredths of a unit, then rotations by tenths of a degree.
void move_objekt(TObjekt& o, int32_t opcode, int32_t amount) {
    // The six move opcodes follow the order of pos, so the distance from move_x is the index: 0..2
    // position, 3..5 rotation. An amount of 250 adds 2.5 units or 25 degrees.
    const int k = opcode - op_code("move_x");
    o.pos[static_cast<size_t>(k)] += amount * (k < 3 ? 0.01 : 0.1);
}

void act_on_objekt(TObjekt& o, int32_t opcode, int32_t amount) {
    switch (opcode) {
        case op_code("lit"):
            o.light = true;
            break;
        case op_code("unlit"):
            o.light = false;
            break;
        case op_code("ground_off"):
            o.boden = false;
            break;
        case op_code("ground_toggle"):
            o.boden = !o.boden;
            break;
        default:
            // Whatever is not a flag opcode is taken for a move, so callers must pass object
            // opcodes only; another one would index outside pos.
            move_objekt(o, opcode, amount);
            break;
    }
}

void act_on_sound(TALSound& s, int32_t opcode, SoundTable& sounds) {
    switch (opcode) {
        case op_code("loop_sound"):
            // Only marks the sound as looping; starting it takes a play_sound.
            s.loops = 1;
            break;
        case op_code("stop_sound"):
            sounds.stop(s);
            break;
        case op_code("play_sound"):
            sounds.play(s);
            break;
        default:
            break;
    }
}

void act_on_animation(TAnimation& an, int32_t opcode, const Platform& platform) {
    switch (opcode) {
        case op_code("ping_pong_off"):
            an.pingpong = false;
            break;
        case op_code("ping_pong_on"):
            an.pingpong = true;
            break;
        case op_code("repeat_off"):
            an.always = false;
            break;
        case op_code("repeat_on"):
            an.always = true;
            break;
        case op_code("stop_animation"):
            an.active = false;
            break;
        case op_code("start_animation"):
            start_now(an, platform);
            break;
        default:
            break;
    }
}

bool in(int32_t op, int32_t first, int32_t last) {
    return op >= first && op <= last;
}

}  // namespace

// An action on an index outside its registry (or a message number outside
// messages) is skipped.
void TCompiler::execute(int32_t a, int32_t b, int32_t c, int32_t /*d*/, int32_t /*e*/) {
    if (a == op_code("show_message")) {
        // Scripts count messages from 1. Without the lower bound, 0 would wrap to a huge index
        // below.
        if (b < 1 || static_cast<size_t>(b) > messages.size()) return;
        orender_.toptext = messages[static_cast<size_t>(b) - 1];
        // Stores the tick at which the message ends, not a duration: at tick 10000 it is 13000.
        orender_.texttime = static_cast<int32_t>(platform_.ticks() + kMessageTime);
    } else if (a == op_code("run_script")) {
        // The nested run may leave cond_flag changed, which decides whether the caller's next
        // actions run.
        run(b);
    } else if (in(a, op_code("move_x"), op_code("unlit")) ||
               in(a, op_code("ground_off"), op_code("ground_toggle"))) {
        TObjekt* o = world_.objekt_at(b);
        if (!o) return;
        act_on_objekt(*o, a, c);
        if (a == op_code("move_x") || a == op_code("move_z")) world_.objekt_moved(b);
        if (in(a, op_code("ground_off"), op_code("ground_toggle"))) world_.objekt_flagged(b);
    } else if (in(a, op_code("loop_sound"), op_code("play_sound"))) {
        if (TALSound* s = world_.sound_at(b)) act_on_sound(*s, a, audio_.sounds());
    } else if (in(a, op_code("ping_pong_off"), op_code("start_animation"))) {
        if (TAnimation* an = world_.animation_at(b)) act_on_animation(*an, a, platform_);
    }
}

}  // namespace umo
