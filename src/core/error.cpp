/*
 * Builds the open-failure messages as Error objects, which are returned for the caller to throw.
 */
#include "core/error.h"

namespace umo {

Error file_open_error(const std::string& path) {
    return Error("Cannot open file \"" + path + "\".");
}

Error file_open_error(const std::string& path, const std::string& why) {
    return Error("Cannot open file \"" + path + "\": " + why + ".");
}

}  // namespace umo
