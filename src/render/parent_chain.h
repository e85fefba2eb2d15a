#pragma once

#include <cstdint>
#include <vector>

#include "render/view_frustum.h"

namespace umo {

struct TObjekt;
struct World;

// An object and its parents, from the object up to its outermost ancestor.
// A parent outside objekte ends the chain, and so does a parent met a second
// time; each step costs the same however long the chain grows.
class ParentChain {
  public:
    // The chain of o, o first; valid until the next walk.
    const std::vector<const TObjekt*>& walk(const World& world, const TObjekt& o);

  private:
    std::vector<const TObjekt*> chain_;
    std::vector<uint32_t> met_;  // per index of objekte: the walk that met it
    uint32_t walk_ = 0;
};

// The matrices glTranslatef and glRotatef build for one link of a chain: its
// position, then its rotations (y, x, z for the object named "Camera", x, y,
// z for every other).
Matrix4 link_matrix(const TObjekt& t);

// The product of the links' matrices, outermost ancestor first, as the
// renderer multiplies them onto the view.
Matrix4 chain_matrix(const std::vector<const TObjekt*>& chain);

}  // namespace umo
