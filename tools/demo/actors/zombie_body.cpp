/*
 * Builds the zombie's bones and skinned mesh once and hands out the shared result. Bones come
 * first, because tubes and boxes look them up by name when they bind their points. Each part
 * appends its points to one mesh and then gives those same points their bindings, so geometry and
 * weights grow side by side.
 */
#include "demo/actors/zombie_body.h"

#include <vector>

#include "demo/actors/primitives.h"
#include "demo/actors/zombie_atlas.h"

namespace umo::demo::actors {

namespace za = zombie_atlas;

namespace {

// Positions are given in the space of the whole figure, not relative to the parent: the forearm
// sits at height 0.70, under an arm at 0.88. A parent is added before its children, which need its
// index. Four bones on the middle line and six on each side make the sixteen.
void add_bones(Skeleton& s) {
    const int32_t pelvis = s.add("pelvis", -1, {0, 0.54, 0});
    const int32_t spine = s.add("spine", pelvis, {0, 0.66, 0});
    const int32_t chest = s.add("chest", spine, {0, 0.80, 0});
    s.add("head", chest, {0, 0.93, 0});
    // The left side lies towards +x, so a side of 1 goes with the _l names.
    for (const double side : {1.0, -1.0}) {
        const std::string n = side > 0 ? "_l" : "_r";
        const int32_t arm = s.add("arm" + n, chest, {0.155 * side, 0.88, 0});
        const int32_t forearm = s.add("forearm" + n, arm, {0.165 * side, 0.70, 0});
        s.add("hand" + n, forearm, {0.17 * side, 0.525, 0});
        const int32_t thigh = s.add("thigh" + n, pelvis, {0.075 * side, 0.52, 0});
        const int32_t shin = s.add("shin" + n, thigh, {0.075 * side, 0.285, 0});
        s.add("foot" + n, shin, {0.075 * side, 0.06, 0});
    }
}

// A ring of a body tube: height, radii across (x) and front to back (z), a
// shift of its centre, and the bones it follows (the second with the rest of
// the weight).
struct BodyRing {
    // The bone names are plain pointers, so the strings behind them must live until add_tube has
    // looked them up. A null other means that the ring follows one bone alone.
    double y, rx, rz;
    double dx, dz;
    const char* bone;
    const char* other;
    double weight;
};

struct Tube {
    double x, z;
    int32_t sides;
    double phase;
    PixelRect side;
    PixelRect end = zombie_atlas::kCap;  // the last ring's cap
};

// Call this after the points have been added to the mesh. The resize brings the bindings up to the
// current point count and leaves earlier ones untouched; a point that no call names would keep a
// default binding.
void bind_points(ZombieBody& body, const std::vector<int32_t>& points, const Binding& b) {
    body.mesh.bindings.resize(body.mesh.bind.points.size());
    for (int32_t p : points) body.mesh.bindings[static_cast<size_t>(p)] = b;
}

// Rings are lofted in the order given, and points.rings[i] must belong to spec[i], because the
// binding loop pairs them by index.
void add_tube(ZombieBody& body, const Tube& t, const std::vector<BodyRing>& spec) {
    std::vector<Ring> rings;
    rings.reserve(spec.size());
    for (const auto& r : spec) {
        rings.push_back({{t.x + r.dx, r.y, t.z + r.dz}, r.rx, r.rz, {1, 0, 0}, {0, 0, 1}});
    }
    LoftStyle style;
    style.sides = t.sides;
    style.phase_degrees = t.phase;
    style.side_uv = za::uv(t.side);
    style.cap_uv = za::uv(t.end);
    // The first ring's cap uses the plain cap region whatever the tube's end is; the head replaces
    // only its last cap, with the crown.
    style.first_cap_uv = za::uv(za::kCap);
    const LoftPoints points = add_loft(body.mesh.bind, rings, style);
    const Skeleton& s = body.skeleton;
    for (size_t i = 0; i < spec.size(); ++i) {
        const auto& r = spec[i];
        // With no second bone the first one fills both places, so the lookup never receives a null
        // name.
        bind_points(body, points.rings[i],
                    {s.find(r.bone), s.find(r.other ? r.other : r.bone), r.weight});
    }
}

void add_trunk(ZombieBody& body) {
    // The front (+z) at s = 0.5: phase -90 starts the tube at the back.
    add_tube(body, {0, 0, 8, -90, za::kShirt},
             {{0.50, 0.105, 0.070, 0, 0, "pelvis", nullptr, 1},
              {0.58, 0.115, 0.075, 0, 0, "pelvis", nullptr, 1},
              {0.66, 0.100, 0.068, 0, 0, "pelvis", "spine", 0.5},
              {0.74, 0.110, 0.072, 0, 0.005, "spine", nullptr, 1},
              {0.82, 0.130, 0.078, 0, 0.008, "spine", "chest", 0.4},
              {0.88, 0.145, 0.075, 0, 0.004, "chest", nullptr, 1},
              {0.915, 0.100, 0.060, 0, 0, "chest", nullptr, 1}});
    // The neck starts at 0.90, below the trunk's last ring at 0.915, so the tubes overlap and hide
    // the joint. Its lowest ring is shared by chest and head, so the neck bends when the head
    // turns.
    add_tube(body, {0, 0, 8, -90, za::kHead, za::kCrown},
             {{0.90, 0.045, 0.045, 0, 0, "chest", "head", 0.5},
              {0.95, 0.050, 0.055, 0, 0.005, "head", nullptr, 1},
              {0.975, 0.072, 0.082, 0, 0.012, "head", nullptr, 1},
              {1.03, 0.080, 0.090, 0, 0.006, "head", nullptr, 1},
              {1.08, 0.070, 0.080, 0, 0, "head", nullptr, 1},
              {1.10, 0.035, 0.040, 0, -0.004, "head", nullptr, 1}});
}

// These strings back the c_str pointers in the ring lists and outlive every add_tube call here.
void add_limbs(ZombieBody& body, double side, const std::string& n) {
    const std::string arm = "arm" + n, forearm = "forearm" + n, hand = "hand" + n;
    const std::string thigh = "thigh" + n, shin = "shin" + n, foot = "foot" + n;
    // The ring at 0.70 sits at the height of the elbow joint and follows both bones equally, which
    // rounds the bend. Shifts across are multiplied by side so that the right arm mirrors the
    // left.
    add_tube(body, {0.16 * side, 0, 6, 0, za::kArm},
             {{0.90, 0.045, 0.045, 0, 0, arm.c_str(), nullptr, 1},
              {0.86, 0.042, 0.042, 0, 0, arm.c_str(), nullptr, 1},
              {0.78, 0.038, 0.038, 0.002 * side, 0, arm.c_str(), nullptr, 1},
              {0.70, 0.034, 0.034, 0.005 * side, 0, arm.c_str(), forearm.c_str(), 0.5},
              {0.62, 0.032, 0.032, 0.007 * side, 0, forearm.c_str(), nullptr, 1},
              {0.53, 0.026, 0.026, 0.01 * side, 0, forearm.c_str(), nullptr, 1}});
    // The hand starts at 0.535, a little above the arm's end at 0.53, so no gap shows at the
    // wrist.
    add_tube(body, {0.17 * side, 0, 6, 0, za::kHand},
             {{0.535, 0.024, 0.024, 0, 0, hand.c_str(), nullptr, 1},
              {0.48, 0.016, 0.031, 0, 0.004, hand.c_str(), nullptr, 1},
              {0.42, 0.013, 0.026, 0, 0.008, hand.c_str(), nullptr, 1}});
    // The top ring at 0.54 reaches up into the trunk, which begins at 0.50. Knee and ankle rings
    // are shared between the bones that meet there.
    add_tube(body, {0.075 * side, 0, 6, 0, za::kLeg},
             {{0.54, 0.062, 0.062, 0, 0, thigh.c_str(), nullptr, 1},
              {0.45, 0.056, 0.056, 0, 0.004, thigh.c_str(), nullptr, 1},
              {0.36, 0.048, 0.048, 0, 0.004, thigh.c_str(), nullptr, 1},
              {0.285, 0.043, 0.043, 0, 0.006, thigh.c_str(), shin.c_str(), 0.5},
              {0.20, 0.042, 0.042, 0, -0.002, shin.c_str(), nullptr, 1},
              {0.12, 0.034, 0.034, 0, 0, shin.c_str(), nullptr, 1},
              {0.06, 0.030, 0.030, 0, 0, shin.c_str(), foot.c_str(), 0.6}});
    Mesh& m = body.mesh.bind;
    // Taken before the box is added: the points from this index on are the shoe's, and all of them
    // follow the foot rigidly.
    const auto first = static_cast<int32_t>(m.points.size());
    add_box(m, translation({0.075 * side, 0.03, 0.035}), {0.04, 0.03, 0.085}, za::uv(za::kShoe));
    std::vector<int32_t> points;
    for (auto p = first; p < static_cast<int32_t>(m.points.size()); ++p) points.push_back(p);
    const int32_t f = body.skeleton.find(foot);
    bind_points(body, points, {f, f, 1});
}

ZombieBody build_body() {
    ZombieBody body;
    add_bones(body.skeleton);
    add_trunk(body);
    add_limbs(body, 1, "_l");
    add_limbs(body, -1, "_r");
    return body;
}

}  // namespace

// The static is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ZombieBody& zombie_body() {
    static const ZombieBody body = build_body();
    return body;
}

}  // namespace umo::demo::actors
