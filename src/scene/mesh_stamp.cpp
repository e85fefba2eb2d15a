/*
 * Captures which mesh was seen and in what state, then compares, without copying any points or
 * faces.
 */
#include "scene/mesh_stamp.h"

#include "scene/objekt.h"

namespace umo {

MeshStamp::MeshStamp(const TObjekt& g)
    : owner_(&g),
      serial_(g.mesh_serial),
      point_count_(g.punkte.size()),
      face_count_(g.flache.size()),
      points_(g.punkte.data()),
      faces_(g.flache.data()) {}

// A default stamp's null owner matches no object; the stored pointers are compared, never
// followed.
bool MeshStamp::of(const TObjekt& g) const {
    return owner_ == &g && serial_ == g.mesh_serial && point_count_ == g.punkte.size() &&
           face_count_ == g.flache.size() && points_ == g.punkte.data() &&
           faces_ == g.flache.data();
}

}  // namespace umo
