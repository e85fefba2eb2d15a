/*
 * Converts a Wavefront OBJ model into an object file. Options are checked and turned into a
 * placement before the model is read, import_obj then builds the object from the text, and
 * write_object_file makes the bytes that are saved. Lines the object cannot show are reported on
 * err but do not stop the file from being written.
 */
#include <string>

#include "commands/commands.h"
#include "core/error.h"
#include "core/file_io.h"
#include "obj_import.h"
#include "tool_options.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

constexpr const char* kImportUsage =
    "usage: umo-tool import-obj FILE.obj OUT.umo [--scale S] [--at X,Y,Z]\n"
    "  writes an object file from a Wavefront OBJ model: its points (\"v\"), its faces\n"
    "  (\"f\", polygons made triangles in the file's winding) with their texture\n"
    "  coordinates (\"vt\"; corners without one get 0.5, 5) and normals (\"vn\", or\n"
    "  computed from the faces). Lines the object cannot show are named with their line.\n"
    "  --scale S     multiply every point by S (greater than 0; default 1)\n"
    "  --at X,Y,Z    the object's position (default 0,0,0)\n";

namespace {

ObjPlacement placement_of(const ToolOptions& o) {
    ObjPlacement p;
    if (const auto scale = o.numbers("--scale", 1, "a number greater than 0")) {
        // Written as a negated test so that NaN, for which any comparison with > is false, is
        // refused along with 0 and negative values.
        if (!((*scale)[0] > 0)) throw Error("--scale wants a number greater than 0");
        p.scale = (*scale)[0];
    }
    // An option left out keeps ObjPlacement's own default.
    if (const auto at = o.numbers("--at", 3, "X,Y,Z")) p.at = {(*at)[0], (*at)[1], (*at)[2]};
    return p;
}

}  // namespace

int command_import_obj(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    const ToolOptions o(args, {"--scale", "--at"}, {});
    if (o.help()) return usage(args, out, err, kImportUsage);
    // A problem with the options is named first and the usage follows; a wrong number of file
    // names gets the usage alone.
    if (!o.ok()) err << "umo-tool import-obj: " << o.problem() << "\n";
    if (!o.ok() || o.positional().size() != 2) return usage(args, out, err, kImportUsage);
    const std::string& obj = o.positional()[0];
    const std::string& umo = o.positional()[1];
    const ObjPlacement placement = placement_of(o);
    const std::vector<uint8_t> bytes = read_file_bytes(obj);
    // The view borrows bytes, which must stay alive during the call, and carries the length
    // because the buffer need not end in a zero.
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
