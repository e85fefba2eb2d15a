#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "scene/types.h"

namespace umo {

class GroundIndex;
class TVrask;
struct TObjekt;
struct World;

// Keeps the player and the enemies on the level's walkable ground: judges each
// new horizontal position against the ground faces, moves objects vertically
// (falling, the jump impulse) and puts refused positions back. Arithmetic runs
// with floating-point exceptions masked: degenerate faces produce infinities
// and NaN, which fail every range test.
class Tphysicengine {
  public:
    explicit Tphysicengine(World& world);
    ~Tphysicengine();

    // The ground face (0-based) last found under a tested position.
    int32_t eck = 0;
    int32_t obj = 0;
    // The game module, set by start-up once it exists; ground objects are the
    // level's own, below its first appended object. Without it every object
    // after the player may be ground.
    TVrask* vrask = nullptr;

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

    int32_t ground_end() const;
    // The face index of ground object objekte[gi], built again when its mesh changed.
    const GroundIndex& index_of(int32_t gi, const TObjekt& g);
    void test_ground(int32_t ac, const TObjekt& o, const TObjekt& g,
                     std::span<const uint32_t> faces, Ground& ground);
    static void accept(TObjekt& o, double best);

    World& world_;
    // By object index; made when an object is first tested as ground.
    std::vector<std::unique_ptr<GroundIndex>> ground_index_;
    std::vector<uint32_t> scratch_;
};

}  // namespace umo
