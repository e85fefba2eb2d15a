#pragma once

#include "platform/input_record.h"

namespace umo {

struct World;

// What a run has reached: the player's position, life and reserve ammunition
// (frame left 0 for the caller).
Checkpoint checkpoint_of(const World& world);

// Whether reached is where the record's checkpoint says the run was: the same
// life and ammunition, the position within a ten-thousandth of a unit.
bool same_place(const Checkpoint& reached, const Checkpoint& recorded);

// "at X, Y, Z with life L and ammo A", for messages.
std::string describe_checkpoint(const Checkpoint& c);

}  // namespace umo
