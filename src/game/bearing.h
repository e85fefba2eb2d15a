#pragma once

#include "scene/objekt.h"

namespace umo {

struct World;

// Shared angle and distance tests of the weapon, the kick and the zombies.
// Angles are in degrees; a heading a points along (sin a, cos a) in (x, z).

// The angle brought into [0, 360) by whole turns; a value that is not finite
// stays not finite, so it fails every window test.
double into_circle(double degrees);

// Direction of the vector from o to the player (objekte[0]) in the x-z plane,
// in [0, 360). Where o and the player share an x or a z the direction is the
// one the quadrants approach (atan2), so an enemy straight ahead along an axis
// is seen and hit; at the player's own position it is 0.
double bearing_to_player(const World& world, const TObjekt& o);

// heading - width < bearing < heading + width, both first brought into
// [0, 360) and compared as plain numbers: there is no wrap-around at 0/360.
bool in_facing_window(double heading, double bearing, double width);

// Distance from o to the player in the x-z plane.
double distance_to_player(const World& world, const TObjekt& o);

// Heading of o, its rotation about y.
inline double heading_of(const TObjekt& o) {
    return o.pos[4];
}

}  // namespace umo
