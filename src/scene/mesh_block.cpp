#include "scene/mesh_block.h"

#include <type_traits>

namespace umo {

// Points and faces are stored exactly as they lie in memory, so whole lists
// are read in one copy.
static_assert(sizeof(realo) == 3 * sizeof(double) && std::is_trivially_copyable_v<realo>);
static_assert(sizeof(Face) == 9 * sizeof(int32_t) && std::is_trivially_copyable_v<Face>);

void read_points(BinaryReader& in, std::vector<realo>& out, const char* what) {
    const auto n = static_cast<size_t>(in.count(24, what));
    out.resize(n);
    in.array(reinterpret_cast<double*>(out.data()), n * 3, what);
}

void read_ints(BinaryReader& in, std::vector<int32_t>& out, const char* what) {
    const auto n = static_cast<size_t>(in.count(4, what));
    out.resize(n);
    in.array(out.data(), n, what);
}

void read_frames(BinaryReader& in, std::vector<std::vector<realo>>& frames, const char* what) {
    const int32_t n = in.count(4, what);
    frames.assign(static_cast<size_t>(n), {});
    for (auto& frame : frames) read_points(in, frame, what);
}

void read_mesh_block(BinaryReader& in, TObjekt& o) {
    read_points(in, o.punkte, "points");
    read_points(in, o.normals, "vertex normals");
    read_points(in, o.flachnormals, "face normals");
    // Each face takes 4 bytes of corner count and 36 of corners.
    const int32_t faces = in.count(40, "faces");
    in.skip(static_cast<size_t>(faces) * 4, "corner counts");
    o.flache.resize(static_cast<size_t>(faces));
    in.array(reinterpret_cast<int32_t*>(o.flache.data()), o.flache.size() * 9, "face corners");
}

}  // namespace umo
