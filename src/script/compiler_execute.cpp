#include "platform/platform.h"
#include "render/orender.h"
#include "scene/compiler.h"
#include "scene/start_now.h"
#include "scene/world.h"

namespace umo {

namespace {

constexpr int32_t kMessageTime = 3000;  // ms the HUD shows a message

// 531..536: x, y, z by hundredths of a unit, then rotations by tenths of a degree.
void move_objekt(TObjekt& o, int32_t opcode, int32_t amount) {
    const int k = opcode - 531;
    o.pos[static_cast<size_t>(k)] += amount * (k < 3 ? 0.01 : 0.1);
}

void act_on_objekt(TObjekt& o, int32_t opcode, int32_t amount) {
    switch (opcode) {
        case 537:
            o.light = true;
            break;
        case 538:
            o.light = false;
            break;
        case 545:
            o.boden = false;
            break;
        case 546:
            o.boden = !o.boden;
            break;
        default:
            move_objekt(o, opcode, amount);
            break;
    }
}

void act_on_sound(TALSound& s, int32_t opcode) {
    switch (opcode) {
        case 547:
            s.loops = 1;
            break;
        case 548:
            s.stop();
            break;
        case 549:
            s.play();
            break;
        default:
            break;
    }
}

void act_on_animation(TAnimation& an, int32_t opcode, const Platform& platform) {
    switch (opcode) {
        case 554:
            an.pingpong = false;
            break;
        case 555:
            an.pingpong = true;
            break;
        case 556:
            an.always = false;
            break;
        case 557:
            an.always = true;
            break;
        case 558:
            an.active = false;
            break;
        case 559:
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
    if (a == 529) {
        if (b < 1 || static_cast<size_t>(b) > messages.size()) return;
        orender_.toptext = messages[static_cast<size_t>(b) - 1];
        orender_.texttime = static_cast<int32_t>(platform_.ticks() + kMessageTime);
    } else if (a == 530) {
        run(b);
    } else if (in(a, 531, 538) || in(a, 545, 546)) {
        TObjekt* o = world_.objekt_at(b);
        if (!o) return;
        act_on_objekt(*o, a, c);
        if (a == 531 || a == 533) world_.objekt_moved(b);
        if (in(a, 545, 546)) world_.objekt_flagged(b);
    } else if (in(a, 547, 549)) {
        if (TALSound* s = world_.sound_at(b)) act_on_sound(*s, a);
    } else if (in(a, 554, 559)) {
        if (TAnimation* an = world_.animation_at(b)) act_on_animation(*an, a, platform_);
    }
}

}  // namespace umo
