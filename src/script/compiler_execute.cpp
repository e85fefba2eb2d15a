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

// The pos slot an opcode moves: x, y, z by hundredths of a unit, then the
// rotations by tenths of a degree; -1 for an opcode that moves nothing.
int pos_slot(int32_t opcode) {
    constexpr int32_t kMoves[] = {op_code("move_x"), op_code("move_y"), op_code("move_z"),
                                  op_code("turn_x"), op_code("turn_y"), op_code("turn_z")};
    for (int k = 0; k < 6; ++k) {
        if (kMoves[k] == opcode) return k;
    }
    return -1;
}

void move_objekt(TObjekt& o, int32_t opcode, int32_t amount) {
    const int k = pos_slot(opcode);
    if (k < 0) return;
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

}  // namespace

// An action goes to the registry its first slot names, by its row in the
// opcode table; an action on an index outside that registry (or a message
// number outside messages) is skipped, and an opcode the table lacks does
// nothing.
void TCompiler::execute(int32_t a, int32_t b, int32_t c, int32_t /*d*/, int32_t /*e*/) {
    const Opcode* op = opcode_of(a);
    if (!op) return;
    switch (op->args[0]) {
        case ArgKind::message:
            if (b < 1 || static_cast<size_t>(b) > messages.size()) return;
            orender_.toptext = messages[static_cast<size_t>(b) - 1];
            orender_.texttime = static_cast<int32_t>(platform_.ticks() + kMessageTime);
            break;
        case ArgKind::script:
            run(b);
            break;
        case ArgKind::object:
            if (TObjekt* o = world_.objekt_at(b)) {
                act_on_objekt(*o, a, c);
                if (a == op_code("move_x") || a == op_code("move_z")) world_.objekt_moved(b);
                if (a == op_code("ground_off") || a == op_code("ground_toggle")) {
                    world_.objekt_flagged(b);
                }
            }
            break;
        case ArgKind::sound:
            if (TALSound* s = world_.sound_at(b)) act_on_sound(*s, a, audio_.sounds());
            break;
        case ArgKind::animation:
            if (TAnimation* an = world_.animation_at(b)) act_on_animation(*an, a, platform_);
            break;
        default:
            break;
    }
}

}  // namespace umo
