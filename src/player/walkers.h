#pragma once

#include <cstdint>
#include <vector>

#include "scene/change_reader.h"

namespace umo {

struct World;

// The objects after the player that the frame's physics moves: those with
// wall set, in increasing order, kept from the world's announcements so that
// a frame need not look at every object for them.
class Walkers {
  public:
    const std::vector<int32_t>& of(const World& world);

  private:
    void look(const World& world, int32_t i);

    ChangeReader changes_{ChangeReader::flagged};
    std::vector<int32_t> walkers_;
};

}  // namespace umo
