#include "scene/objekt.h"
#include "writers/level_writers.h"

namespace umo {

// Only the tools write object files; the runtime never links this.
void TObjekt::save(const std::string& filename) const {
    write_bytes_file(filename, write_object_file(*this));
}

}  // namespace umo
