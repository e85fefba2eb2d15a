#pragma once

#include <string>

namespace umo {

// The part of a file name after its last dot, in lower case ("" without one).
std::string lower_extension(const std::string& path);

}  // namespace umo
