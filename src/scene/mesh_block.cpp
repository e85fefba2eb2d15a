#include "scene/mesh_block.h"

namespace umo {

void read_points(BinaryReader& in, std::vector<realo>& out, const char* what) {
    const int32_t n = in.count(24, what);
    out.resize(static_cast<size_t>(n));
    for (auto& p : out) {
        p.x = in.f64(what);
        p.y = in.f64(what);
        p.z = in.f64(what);
    }
}

void read_ints(BinaryReader& in, std::vector<int32_t>& out, const char* what) {
    const int32_t n = in.count(4, what);
    out.resize(static_cast<size_t>(n));
    for (auto& v : out) v = in.i32(what);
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
    for (auto& face : o.flache) {
        for (auto& c : face) {
            c.point = in.i32("face corners");
            c.s = in.i32("face corners");
            c.t = in.i32("face corners");
        }
    }
}

}  // namespace umo
