#pragma once

#include <cstdint>
#include <string>

namespace umo::demo {

// The text of an input record (see platform/input_record.h) of a walk
// through every room of the demo on a screen of width x height: from the
// start along the route with W and Shift held, stopping in each room to look
// once all the way round while looking up and down, then on along the route
// as before. The seed is fixed, the clock steps 17 ms a frame.
std::string demo_walk_record(int32_t width, int32_t height);

}  // namespace umo::demo
