#pragma once

namespace umo {

struct TObjekt;

// The weapon's moves outside its animations, made on its pivot (TVrask::pivot,
// weapon part 9): keyboard control leans it into sideways steps (about x) and
// mouse look sways it after a turn of the view (about y). Both amounts live
// here, whoever calls.

// One frame of lean; with Ctrl held it only comes back toward upright.
void lean_into_step(TObjekt& pivot, bool left, bool right, bool ctrl);
// One frame of sway: turned is the yaw since the last frame in degrees; with
// Ctrl held it does not follow, but rests as without.
void sway_after_turn(TObjekt& pivot, float turned, bool ctrl);

}  // namespace umo
