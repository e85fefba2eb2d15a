#include <cmath>

#include "platform/platform.h"
#include "scene/opcodes.h"
#include "scene/world.h"
#include "script/compiler.h"

namespace umo {

namespace {

// Letters by their place in the alphabet (only these seven) and the two
// mouse buttons. A letter is the one printed on the key, as the level's
// messages name it.
struct ScriptKey {
    int32_t target;
    Key key;
};
constexpr ScriptKey kScriptKeys[] = {
    {1, Key::A},  {2, Key::B},  {3, Key::C},          {4, Key::D},           {5, Key::E},
    {19, Key::S}, {23, Key::W}, {40, Key::MouseLeft}, {41, Key::MouseRight},
};

bool key_held(const Platform& platform, int32_t target) {
    for (const ScriptKey& k : kScriptKeys) {
        if (k.target == target) return platform.letter_key_down(k.key);
    }
    return false;
}

bool objects_near(const TObjekt* a, const TObjekt* b, int32_t distance) {
    if (!a || !b) return false;
    const double dx = a->pos[0] - b->pos[0];
    const double dy = a->pos[1] - b->pos[1];
    const double dz = a->pos[2] - b->pos[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= distance;
}

// A condition on an index outside its registry does not hold.
bool condition_holds(const World& world, const Platform& platform, int32_t opcode, int32_t target,
                     int32_t amount, int32_t distance) {
    const TAnimation* animation = world.animation_at(target);
    switch (opcode) {
        case op_code("key_held"):
            return key_held(platform, target);
        case op_code("near"):
            return objects_near(world.objekt_at(target), world.objekt_at(amount), distance);
        case op_code("running"):
            return animation && animation->active;
        case op_code("stopped"):
            return animation && !animation->active;
        case op_code("forwards"):
            return animation && !animation->ispingpong;
        default:
            return false;
    }
}

}  // namespace

void TCompiler::check(int32_t a, int32_t b, int32_t c, int32_t d, int32_t /*e*/) {
    cond_flag = condition_holds(world_, platform_, a, b, c, d);
}

}  // namespace umo
