#include <algorithm>
#include <filesystem>
#include <string>

#include "commands/commands.h"
#include "core/error.h"
#include "core/file_io.h"
#include "tools/file_kind.h"
#include "tools/obj_import.h"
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
    if (const auto up = o.text("--up")) {
        if (*up != "y" && *up != "z") throw Error("--up wants y or z, found \"" + *up + "\"");
        p.z_up = *up == "z";
    }
    return p;
}

// An object file that overwrote its model, or a name the level cannot take,
// is refused before anything is read.
void check_target(const std::string& obj, const std::string& umo) {
    if (lower_extension(umo) != "umo") {
        throw Error(umo + ": not a .umo file name (import-obj writes an object file)");
    }
    std::error_code ec;
    if (std::filesystem::equivalent(obj, umo, ec)) {
        throw Error(umo + ": is the model being read (" + obj +
                    "); give the object file a name of its own");
    }
}

// The size and centre of the points, about the object's position: what an
// author needs to choose --scale, --at and --up (a model made in centimetres,
// or away from its origin, shows here).
void print_bounds(const TObjekt& o, std::ostream& out) {
    if (o.punkte.empty()) return;
    realo lo = o.punkte.front(), hi = lo;
    for (const realo& p : o.punkte) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    out << "  size " << hi.x - lo.x << " x " << hi.y - lo.y << " x " << hi.z - lo.z
        << " (x, y, z), centre " << (lo.x + hi.x) / 2 << ", " << (lo.y + hi.y) / 2 << ", "
        << (lo.z + hi.z) / 2 << " (about the object's position)\n";
}

}  // namespace

int command_import_obj(const ToolOptions& o, std::ostream& out, std::ostream& err) {
    const std::string& obj = o.positional()[0];
    const std::string& umo = o.positional()[1];
    check_target(obj, umo);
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
    print_bounds(imported.object, out);
    return 0;
}

}  // namespace umo
