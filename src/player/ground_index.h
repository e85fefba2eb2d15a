#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "player/grid_axis.h"
#include "scene/mesh_stamp.h"
#include "scene/types.h"

namespace umo {

struct TObjekt;

// The faces of one ground object that may lie under a point, found through a
// uniform grid over the x-z plane in the object's own coordinates: the
// physics places a mesh by its position only, so the grid stays valid while
// the object moves. Faces are offered in increasing order, so a caller that
// tests them one by one visits them as a loop over all faces would.
//
// A face lands in every cell its x-z bounds touch, and a query looks at every
// cell within a small margin around the point, wide enough to cover the
// rounding of moving between world and object coordinates; the exact test is
// the caller's, on world coordinates. Faces that cannot be bounded (a corner
// naming a missing point, coordinates not finite or beyond any level's size)
// are offered to every query, so that they behave as the plain loop has them.
class GroundIndex {
  public:
    explicit GroundIndex(const TObjekt& g);

    // Whether this index was built from g's present mesh.
    bool made_from(const TObjekt& g) const { return stamp_.of(g); }

    struct Bounds {
        double x0, z0, x1, z1;
    };
    // Whether every query is offered faces (a face without bounds, or an
    // object placed beyond any level), so that bounds cannot tell.
    bool offers_always(const TObjekt& g) const;
    // Whether some query may be offered a face: there is a bounded face.
    bool has_bounds() const { return !cell_start_.empty(); }
    // The x-z bounds of the bounded faces in the object's coordinates, and
    // the largest of their magnitudes.
    const Bounds& extent() const { return extent_; }
    double magnitude() const { return magnitude_; }

    // The faces of g that may hold the world point (px, pz) in their x-z
    // projection, in increasing order. The result may live in scratch.
    std::span<const uint32_t> candidates(const TObjekt& g, double px, double pz,
                                         std::vector<uint32_t>& scratch) const;

  private:
    void build(const std::vector<Bounds>& bounds, const std::vector<uint32_t>& bounded);
    std::span<const uint32_t> cell_faces(size_t cx, size_t cz) const;

    MeshStamp stamp_;  // what the index was built from

    Bounds extent_{0, 0, 0, 0};
    double magnitude_ = 0;  // the largest bounded coordinate
    GridAxis ax_, az_;
    std::vector<uint32_t> cell_start_;  // cells in rows of x, one entry more than cells
    std::vector<uint32_t> cell_faces_;
    std::vector<uint32_t> loose_;  // faces without bounds, offered always
};

}  // namespace umo
