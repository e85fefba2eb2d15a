#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "json/json_io.h"

namespace umo {

// The bytes of the file that dump printed as doc, in the format of ext
// ("umg", "umo" or "anim"). Fails with an Error naming the path of what is
// wrong, or saying which kind of file the JSON is when it is not ext's.
std::vector<uint8_t> build_file_bytes(const Json& doc, const std::string& ext);

}  // namespace umo
