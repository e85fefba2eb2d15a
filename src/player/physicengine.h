#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "player/ground_index.h"
#include "player/ground_objects.h"
#include "scene/change_reader.h"
#include "scene/types.h"

namespace umo {

struct TObjekt;
struct World;

// Keeps the player and the enemies on the level's walkable ground: judges each
// new horizontal position against the ground faces, moves objects vertically
// (falling, the jump impulse) and puts refused positions back. Arithmetic runs
// with floating-point exceptions masked: degenerate faces produce infinities
// and NaN, which fail every range test.
//
// The ground lookup gives the plain loop's results over every face of every
// ground object, visiting only the objects placed near the point (kept up to
// date from the world's announcements) and, in each, the faces its own index
// finds. A frame's lookups come for the walkers in increasing order; one for
// an object not after the last begins the next frame. A mesh that changed is
// scanned face by face until it has been still for a frame, unless a frame
// has more lookups than its index costs to build.
class Tphysicengine {
  public:
    explicit Tphysicengine(World& world);
    ~Tphysicengine();

    // The ground height of a position whose faces all lie too high to carry
    // it: an object accepted there falls towards it.
    static constexpr double kNoGround = -5000.0;

    // The ground face (0-based) last found under a tested position.
    int32_t eck = 0;
    int32_t obj = 0;

    // Ground check of objekte[ac]: accepts or refuses its position and, for
    // the player, sets current_sector.
    void Height(int32_t ac);
    // Vertical movement of objekte[ac] and its height above the ground.
    void jumper(int32_t ac);
    // Puts objekte[ac] back to its last accepted x and z after a refusal.
    void back(int32_t ac);

    // Even-odd crossing test of (px, pz) against the triangle's x-z projection.
    static bool point_in_triangle_xz(double px, double pz, const realo& p0, const realo& p1,
                                     const realo& p2);
    // Distance along the ray from o in direction d to the triangle a, b, c; 0
    // when the ray misses.
    static double ray_hit_distance(const realo& d, const realo& o, const realo& a, const realo& b,
                                   const realo& c);

  private:
    struct Ground;
    // What the lookup keeps of one ground object's mesh.
    struct GroundMesh {
        std::unique_ptr<GroundIndex> index;
        MeshStamp changed;        // the mesh as last seen changed since its index
        uint64_t changed_in = 0;  // the frame that saw it
    };

    int32_t ground_end() const;
    void begin_lookup(int32_t ac);
    // Brings the placement of ground objects up to date with the world.
    void catch_up();
    void place(int32_t gi);
    void place_by_index(int32_t gi, const TObjekt& g, const GroundIndex& index);
    void mark_changed(int32_t gi, GroundMesh& m, const TObjekt& g);
    // The faces of ground object objekte[gi] that may lie under the point.
    std::span<const uint32_t> faces_under(int32_t gi, const TObjekt& g, double px, double pz);
    std::span<const uint32_t> all_faces(size_t count);
    void test_ground(int32_t ac, const TObjekt& o, const TObjekt& g,
                     std::span<const uint32_t> faces, Ground& ground);
    static void accept(TObjekt& o, double best);

    World& world_;
    GroundObjects ground_;
    std::vector<GroundMesh> meshes_;  // by object index
    ChangeReader changes_{ChangeReader::moved | ChangeReader::flagged};
    // Frames as the lookups come.
    int32_t last_ac_ = 0;
    uint64_t frame_ = 0;
    int32_t lookups_ = 0, lookups_last_frame_ = 0;

    std::vector<int32_t> objects_;
    std::vector<uint32_t> scratch_;
    std::vector<uint32_t> every_face_;  // 0, 1, 2, ...
};

}  // namespace umo
