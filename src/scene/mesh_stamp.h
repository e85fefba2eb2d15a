#pragma once

#include <cstddef>
#include <cstdint>

#include "scene/types.h"

namespace umo {

struct TObjekt;

// A mesh as it stood: its owner, the serial its writers move on, and where
// and how long its point and face lists were. A mesh that no longer matches
// has been written since, so what was worked out from it (the ground lookup's
// face grid, the box the drawing goes by) must be worked out again.
class MeshStamp {
  public:
    MeshStamp() = default;
    explicit MeshStamp(const TObjekt& g);
    bool of(const TObjekt& g) const;

  private:
    const TObjekt* owner_ = nullptr;
    uint32_t serial_ = 0;
    size_t point_count_ = 0, face_count_ = 0;
    const realo* points_ = nullptr;
    const Face* faces_ = nullptr;
};

}  // namespace umo
