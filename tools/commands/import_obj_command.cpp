#include <string>

#include "commands/commands.h"
#include "core/error.h"
#include "core/file_io.h"
#include "obj_import.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

ObjPlacement placement_of(const ToolOptions& o) {
    ObjPlacement p;
    if (const auto scale = o.numbers("--scale", 1, "a number greater than 0")) {
        if (!((*scale)[0] > 0)) throw Error("--scale wants a number greater than 0");
        p.scale = (*scale)[0];
    }
    if (const auto at = o.numbers("--at", 3, "X,Y,Z")) p.at = {(*at)[0], (*at)[1], (*at)[2]};
    return p;
}

}  // namespace

int command_import_obj(const ToolOptions& o, std::ostream& out, std::ostream& err) {
    const std::string& obj = o.positional()[0];
    const std::string& umo = o.positional()[1];
    const ObjPlacement placement = placement_of(o);
    const std::vector<uint8_t> bytes = read_file_bytes(obj);
    const ObjImport imported =
        import_obj(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), obj,
                   placement);
    for (const ObjUnused& u : imported.unused) {
        err << obj << ": line " << u.line << ": " << u.what;
        if (u.count > 1) err << " (" << u.count << " lines)";
        err << "\n";
    }
    write_bytes_file(umo, write_object_file(imported.object));
    out << "wrote " << umo << ": " << imported.object.punkte.size() << " points, "
        << imported.object.flache.size() << " faces\n";
    return 0;
}

}  // namespace umo
