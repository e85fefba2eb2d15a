/*
 * Fills an object's mesh from a file, choosing the reader by the file's extension in lower case.
 * Either way the file is read into a temporary object first and only the mesh is moved over, so
 * the target keeps its other fields and stays unchanged when reading fails.
 */
#include "tools/mesh_file.h"

#include "core/error.h"
#include "core/file_io.h"
#include "core/random.h"
#include "tools/file_kind.h"
#include "tools/obj_import.h"

namespace umo {

namespace {

// The four lists move together because they depend on each other: faces refer to points by number,
// and normals belong to those same points and faces.
void take_mesh(TObjekt& from, TObjekt& o) {
    o.punkte = std::move(from.punkte);
    o.normals = std::move(from.normals);
    o.flachnormals = std::move(from.flachnormals);
    o.flache = std::move(from.flache);
}

}  // namespace

void load_mesh_file(const std::string& path, double scale, TObjekt& o,
                    std::vector<std::string>* notes) {
    const std::string ext = lower_extension(path);
    if (ext == "obj") {
        const std::vector<uint8_t> bytes = read_file_bytes(path);
        ObjImport imported =
            import_obj(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       path, {scale, {}});
        if (notes) {
            for (const ObjUnused& u : imported.unused) {
                notes->push_back(path + ": line " + std::to_string(u.line) + ": " + u.what +
                                 (u.count > 1 ? " (" + std::to_string(u.count) + " lines)" : ""));
            }
        }
        take_mesh(imported.object, o);
        return;
    }
    if (ext != "umo")
        throw Error(path + ": a mesh is an object file (.umo) or an OBJ model (.obj)");
    Random random(0);
    TObjekt file(random);
    file.load(path);
    // Not multiplied by 1, which would quieten a signalling NaN's bits.
    if (scale != 1) {
        // One positive factor for all three axes leaves directions alone, so the normals need no
        // change.
        for (realo& p : file.punkte) p = {p.x * scale, p.y * scale, p.z * scale};
    }
    take_mesh(file, o);
}

}  // namespace umo
