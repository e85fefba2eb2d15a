#include "player/physicengine.h"

#include <algorithm>

#include "game/vrask.h"
#include "player/ground_index.h"
#include "scene/world.h"

namespace umo {

namespace {

// The player's eye and an enemy's probe are this far above the feet.
constexpr double kEyeHeight = 1.0;
// A face may serve as ground when its top is less than this above the probe.
constexpr double kReach = 0.2;
// Rises up to this are climbed at once.
constexpr double kStepHeight = 0.4;
// Changes of the ground within this are followed without a fall.
constexpr double kFollow = 0.1;
// The vertical ray starts this far below the origin; a miss counts as a hit here.
constexpr double kRayStart = -500.0;
constexpr double kNoGround = -5000.0;

// The world position of face corner k of g, or false when the corner names a
// point that g does not have.
bool corner_of(const TObjekt& g, const Face& face, size_t k, realo& out) {
    const int64_t n = face[k].point;
    if (n < 1 || n > static_cast<int64_t>(g.punkte.size())) return false;
    const realo& p = g.punkte[static_cast<size_t>(n - 1)];
    out = {p.x + g.pos[0], p.y + g.pos[1], p.z + g.pos[2]};
    return true;
}

}  // namespace

// What Height has learnt about the ground under the tested position so far.
struct Tphysicengine::Ground {
    double h = 0;  // probe height
    double best = kNoGround;
    bool found = false;
    bool blocked = false;
};

Tphysicengine::Tphysicengine(World& world) : world_(world) {}

Tphysicengine::~Tphysicengine() = default;

int32_t Tphysicengine::ground_end() const {
    const auto count = static_cast<int32_t>(world_.objekte.size());
    return vrask != nullptr ? std::clamp(vrask->ob_l, 0, count) : count;
}

const GroundIndex& Tphysicengine::index_of(int32_t gi, const TObjekt& g) {
    const auto i = static_cast<size_t>(gi);
    if (ground_index_.size() <= i) ground_index_.resize(world_.objekte.size());
    std::unique_ptr<GroundIndex>& index = ground_index_[i];
    if (!index || !index->made_from(g)) index = std::make_unique<GroundIndex>(g);
    return *index;
}

// The faces come in increasing order, so the last one found under the point
// is the one the plain loop over every face would leave in eck.
void Tphysicengine::test_ground(int32_t ac, const TObjekt& o, const TObjekt& g,
                                std::span<const uint32_t> faces, Ground& ground) {
    double hi = -9000.0;
    double lo = 9000.0;
    const realo up{0, 1, 0};
    const realo origin{o.pos[0], kRayStart, o.pos[2]};
    for (const uint32_t j : faces) {
        const Face& face = g.flache[j];
        realo p0, p1, p2;
        if (!corner_of(g, face, 0, p0) || !corner_of(g, face, 1, p1) ||
            !corner_of(g, face, 2, p2)) {
            continue;
        }
        if (!point_in_triangle_xz(o.pos[0], o.pos[2], p0, p1, p2)) continue;
        eck = static_cast<int32_t>(j);
        if (ac == 0) world_.current_sector = g.sector;
        ground.found = true;
        const double y = ray_hit_distance(up, origin, p0, p1, p2) + kRayStart;
        if (y > hi) hi = y;
        if (y < lo) lo = y;
    }
    const double h = ground.h;
    if (h + kReach > hi && h + kReach > lo && hi > ground.best) ground.best = hi;
    if (lo <= h && hi >= h) ground.blocked = true;
}

void Tphysicengine::accept(TObjekt& o, double best) {
    const double diff = best - o.mz;
    o.complete = true;
    // In the air the object keeps its absolute height over the new ground.
    if ((diff > kFollow || diff < -kFollow) && o.jump != 0) o.jump -= diff;
    // The ground dropped away under a standing object: it falls from its old height.
    if (diff < -kFollow && o.jump == 0) {
        o.jump = -diff;
        o.jumpimp = -0.01;
    }
    o.altx = o.pos[0];
    o.alty = o.pos[2];
    o.mz = best;
}

void Tphysicengine::Height(int32_t ac) {
    TObjekt* const object = world_.objekt_at(ac);
    if (object == nullptr) return;
    TObjekt& o = *object;
    if (ac > 0) o.pos[1] += kEyeHeight;
    o.complete = true;
    Ground ground;
    ground.h = o.pos[1];
    const int32_t end = ground_end();
    for (int32_t gi = 1; gi < end; ++gi) {
        const TObjekt& g = *world_.objekte[static_cast<size_t>(gi)];
        if (!g.boden) continue;
        // An object with no face under the point leaves every result alone.
        const auto faces = index_of(gi, g).candidates(g, o.pos[0], o.pos[2], scratch_);
        if (!faces.empty()) test_ground(ac, o, g, faces, ground);
    }
    const double diff = ground.best - o.mz;
    if ((diff <= kStepHeight || diff <= o.jump) && ground.found && !ground.blocked) {
        accept(o, ground.best);
    } else {
        o.complete = false;
    }
}

void Tphysicengine::jumper(int32_t ac) {
    TObjekt* const object = world_.objekt_at(ac);
    if (object == nullptr) return;
    TObjekt& o = *object;
    if (o.jumpimp > 0) o.jumpimp *= 0.73;
    if (o.jumpimp < 0.01 && o.jumpimp > -0.03) o.jumpimp = -0.03;
    if (o.jumpimp < 0) o.jumpimp -= 0.01;
    o.jump += o.jumpimp;
    if (o.mz + o.jump < o.mz) {
        o.jump = 0;
        o.jumpimp = 0;
    }
    o.pos[1] = o.mz + o.jump + kEyeHeight;
    if (ac > 0) o.pos[1] -= kEyeHeight;
}

void Tphysicengine::back(int32_t ac) {
    TObjekt* const o = world_.objekt_at(ac);
    if (o == nullptr || o->complete) return;
    o->pos[0] = o->altx;
    o->pos[2] = o->alty;
}

}  // namespace umo
