#include "player/physicengine.h"

#include <cmath>
#include <numeric>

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
// Building a mesh's face index costs about five scans of its faces: a frame
// with more lookups than this builds a changed mesh's index at once.
constexpr int32_t kLookupsPerBuild = 6;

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
    // Only the level's own objects carry; the game module's never do.
    return world_.level_end();
}

void Tphysicengine::begin_lookup(int32_t ac) {
    if (frame_ == 0 || ac <= last_ac_) {
        ++frame_;
        lookups_last_frame_ = lookups_;
        lookups_ = 0;
    }
    last_ac_ = ac;
    ++lookups_;
}

void Tphysicengine::catch_up() {
    if (changes_.read(world_, [this](int32_t gi) { place(gi); })) return;
    ground_.clear();
    for (size_t gi = 1; gi < world_.objekte.size(); ++gi) place(static_cast<int32_t>(gi));
}

void Tphysicengine::place(int32_t gi) {
    const TObjekt& g = *world_.objekte[static_cast<size_t>(gi)];
    if (meshes_.size() <= static_cast<size_t>(gi)) meshes_.resize(world_.objekte.size());
    if (!g.boden) {
        ground_.remove(gi);
        return;
    }
    GroundMesh& m = meshes_[static_cast<size_t>(gi)];
    if (m.index && !m.index->made_from(g)) {
        mark_changed(gi, m, g);
        return;
    }
    if (!m.index) m.index = std::make_unique<GroundIndex>(g);
    place_by_index(gi, g, *m.index);
}

void Tphysicengine::place_by_index(int32_t gi, const TObjekt& g, const GroundIndex& index) {
    if (index.offers_always(g)) {
        ground_.offer_always(gi);
    } else if (!index.has_bounds()) {
        ground_.remove(gi);  // no face to offer
    } else {
        const GroundIndex::Bounds& e = index.extent();
        const double gx = g.pos[0], gz = g.pos[2];
        ground_.place(gi, {gx + e.x0, gz + e.z0, gx + e.x1, gz + e.z1},
                      std::abs(gx) + std::abs(gz) + index.magnitude());
    }
}

// Until it is built again the mesh has no bounds to go by.
void Tphysicengine::mark_changed(int32_t gi, GroundMesh& m, const TObjekt& g) {
    if (!m.changed.of(g)) {
        m.changed = MeshStamp(g);
        m.changed_in = frame_;
    }
    ground_.offer_always(gi);
}

std::span<const uint32_t> Tphysicengine::faces_under(int32_t gi, const TObjekt& g, double px,
                                                     double pz) {
    GroundMesh& m = meshes_[static_cast<size_t>(gi)];
    if (m.index && m.index->made_from(g)) return m.index->candidates(g, px, pz, scratch_);
    // Also when its writer did not announce it.
    mark_changed(gi, m, g);
    if (m.changed_in < frame_ || lookups_last_frame_ >= kLookupsPerBuild) {
        m.index = std::make_unique<GroundIndex>(g);
        place_by_index(gi, g, *m.index);
        return m.index->candidates(g, px, pz, scratch_);
    }
    return all_faces(g.flache.size());
}

std::span<const uint32_t> Tphysicengine::all_faces(size_t count) {
    if (every_face_.size() < count) {
        const size_t from = every_face_.size();
        every_face_.resize(count);
        std::iota(every_face_.begin() + static_cast<std::ptrdiff_t>(from), every_face_.end(),
                  static_cast<uint32_t>(from));
    }
    return {every_face_.data(), count};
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
    begin_lookup(ac);
    catch_up();
    if (ac > 0) o.pos[1] += kEyeHeight;
    o.complete = true;
    Ground ground;
    ground.h = o.pos[1];
    const int32_t end = ground_end();
    // An object with no face under the point leaves every result alone.
    ground_.candidates(o.pos[0], o.pos[2], objects_);
    for (const int32_t gi : objects_) {
        if (gi >= end) break;
        const TObjekt& g = *world_.objekte[static_cast<size_t>(gi)];
        if (!g.boden) continue;
        const auto faces = faces_under(gi, g, o.pos[0], o.pos[2]);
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
    const bool moves = o->pos[0] != o->altx || o->pos[2] != o->alty;
    o->pos[0] = o->altx;
    o->pos[2] = o->alty;
    if (moves) world_.objekt_moved(ac);
}

}  // namespace umo
