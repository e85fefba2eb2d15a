#pragma once

#include <array>

#include "render/drawn_shape.h"

namespace umo {

// Every object's drawing starts by setting its own state, so leaving one out
// changes no pixel, except for what it would have left current: the last
// normal and texture coordinate it sends (a following lit object that sends no
// normal is lit with the one before it) and blending switched off with its
// blend function. Those are put back before the next object drawn.
class LeftOver {
  public:
    // What the object of shape s would have left; null: it sends nothing.
    void note(const DrawnShape* s);
    // What later (noted after these) leaves over these.
    void then(const LeftOver& later);
    // Sets what the objects noted would have left, and forgets them.
    void put_back();

  private:
    bool blend_ = false, normal_ = false, texcoord_ = false;
    std::array<float, 3> n_{};
    std::array<float, 2> st_{};
};

}  // namespace umo
