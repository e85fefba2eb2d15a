#include "commands.h"
#include "core/random.h"
#include "scene/objekt.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

constexpr const char* kImportUsage =
    "usage: umo-tool import-obj FILE.obj OUT.umo\n"
    "  reads the OBJ lines the runtime reads (\"v x y z\" and \"f a b c\") and writes an\n"
    "  object file with those points and triangles, every corner at texture (0.5, 5)\n";

namespace {

// The runtime skips a corner that names no point; an author wants to hear of it.
bool corners_in_range(const TObjekt& o, const std::string& path, std::ostream& err) {
    for (size_t f = 0; f < o.flache.size(); ++f) {
        for (const Corner& c : o.flache[f]) {
            if (c.point < 1 || static_cast<size_t>(c.point) > o.punkte.size()) {
                err << path << ": face " << f + 1 << " names point " << c.point
                    << ", but the file has points 1.." << o.punkte.size() << "\n";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// The runtime's own OBJ import, so that the object file holds exactly what it
// would have made of the OBJ file.
int command_import_obj(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || asks_help(args)) return usage(args, out, err, kImportUsage);
    Random random(0);
    TObjekt o(random);
    o.loadobj(args[0]);
    if (!corners_in_range(o, args[0], err)) return 1;
    write_bytes_file(args[1], write_object_file(o));
    out << "wrote " << args[1] << ": " << o.punkte.size() << " points, " << o.flache.size()
        << " faces\n";
    return 0;
}

}  // namespace umo
