#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "json/json_io.h"
#include "tools/level_json.h"

namespace umo {

// The bytes of the file that dump printed as doc, in the format of ext
// ("umg", "umo" or "anim"). Fails with an Error naming the path of what is
// wrong, or saying which kind of file the JSON is when it is not ext's.
// context says where the JSON is (a game file's objects may take their mesh
// from a file beside it) and collects what build should warn about.
std::vector<uint8_t> build_file_bytes(const Json& doc, const std::string& ext,
                                      const JsonContext& context = {});

}  // namespace umo
