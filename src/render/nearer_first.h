#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "render/drawn_shape.h"
#include "render/view_frustum.h"

namespace umo {

// A box in o's own coordinates, within the box of its points (as sent), whose
// inside none of its triangles enters (an enclosure seen from within, as a
// sky); empty (lo not below hi) when there is none.
Box inner_box(const TObjekt& o, const DrawnShape& shape);

// Where an opaque object's fragments can lie: within the box of its points in
// the world and, when it has an inner box, outside that.
struct Placement {
    bool sends = false;  // has triangles
    Box world;
    bool enclosure = false;
    Box inner;                  // in its own coordinates
    Matrix4 object_from_world;  // its transforms keep lengths
    double depth = 0;           // the largest eye-space depth of the box's corners
    double scale = 0;           // the largest magnitude of its coordinates
};

// Reorders runs of opaque objects so that objects hidden behind nearer ones
// come after them, moving an object only past objects every fragment of
// which is nearer than every fragment of it on the same pixel, by more than
// the depth buffer can round away: a ray from the eye meets a plane between
// the two boxes (the eye on the nearer box's side), or a box the farther one
// has no triangle inside (the eye and the nearer box within). No two of them
// can then tie, so the pixels stay those of the plain order.
class NearerFirst {
  public:
    // The eye in the world, the view's direction (unit), the projection.
    void begin_frame(const std::array<double, 3>& eye, const std::array<double, 3>& ahead,
                     double fovy, double aspect, double near, double far);
    Placement place(const Matrix4& world_from_object, const DrawnShape& shape,
                    const Box& inner) const;
    // Whether every fragment of a is surely nearer than every fragment of b
    // on any pixel they share.
    bool nearer(const Placement& a, const Placement& b) const;
    // Sinks each object of order (indices into placed) past the following
    // ones that are surely nearer than it.
    void sink(std::vector<size_t>& order, const std::vector<Placement>& placed) const;

  private:
    bool depth_keeps(const Placement& a, double gap) const;

    std::array<double, 3> eye_{};
    std::array<double, 3> ahead_{};
    double cos_edge_ = 1;     // of the largest angle between a ray of the view and its axis
    double depth_scale_ = 0;  // far * near / (far - near)
    double near_ = 0.1;
};

}  // namespace umo
