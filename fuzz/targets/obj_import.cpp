// The tool's importer of modellers' OBJ files.
#include <string_view>

#include "core/error.h"
#include "tools/obj_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        umo::import_obj(std::string_view(reinterpret_cast<const char*>(data), size), "m.obj", {});
    } catch (const umo::Error&) {
    }
    return 0;
}
