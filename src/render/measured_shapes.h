#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/drawn_shape.h"
#include "scene/mesh_stamp.h"

namespace umo {

struct TObjekt;

// The shapes of objects drawn face by face, by index of objekte, measured
// from their meshes again only when a mesh has been written since. What a
// shape leaves current (its normal and texture coordinate) is as it was when
// measured; note_last_face gives it as the object stands now.
class MeasuredShapes {
  public:
    struct Measured {
        MeshStamp stamp;
        uint64_t serial = 0;  // numbered when measured
        DrawnShape shape;
    };

    // objekte[index] = o's shape; a new measurement takes the next number of
    // serials.
    const Measured& of(size_t index, const TObjekt& o, uint64_t& serials);

  private:
    std::vector<Measured> measured_;
};

}  // namespace umo
