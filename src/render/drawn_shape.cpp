/*
 * Measures what drawing an object's triangles covers and leaves behind: a box around the valid
 * faces' corners, the largest absolute coordinate, and the texture coordinate and normal left by
 * the last face. measure_shape scans the faces, then passes the last valid one to note_last_face.
 * That can also run alone to refresh those leftovers on a shape measured earlier, provided
 * last_face still indexes o.flache.
 */
#include "render/drawn_shape.h"

#include <algorithm>
#include <cmath>

#include "scene/objekt.h"

namespace umo {

namespace {

// Corner indices count from 1: with 8 points, 1 and 8 pass, 0 and 9 fail.
bool corners_valid(const Face& face, size_t point_count) {
    for (const Corner& c : face) {
        if (c.point < 1 || static_cast<size_t>(c.point) > point_count) return false;
    }
    return true;
}

std::array<float, 3> as_sent(const realo& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

}  // namespace

// What vollRender leaves current after its last face.
void note_last_face(const TObjekt& o, DrawnShape& s) {
    if (!s.has_faces) return;
    const size_t f = s.last_face;
    const Corner& last = o.flache[f][2];
    s.texcoord = {static_cast<float>(last.s / 1000.0), static_cast<float>(last.t / 1000.0)};
    const bool face_normals = o.light && o.flachnormals.size() == o.flache.size();
    const bool point_normals = o.light && !o.solid && o.normals.size() == o.punkte.size();
    s.leaves_normal = point_normals || face_normals;
    // Normals per point win over normals per face when both are complete.
    if (point_normals) {
        s.normal = as_sent(o.normals[static_cast<size_t>(last.point) - 1]);
    } else if (face_normals) {
        s.normal = as_sent(o.flachnormals[f]);
    } else {
        s.normal = {};
    }
}

DrawnShape measure_shape(const TObjekt& o) {
    DrawnShape s;
    const size_t points = o.punkte.size();
    size_t last = 0;
    bool finite = true;
    for (size_t f = 0; f < o.flache.size(); ++f) {
        const Face& face = o.flache[f];
        if (!corners_valid(face, points)) continue;
        for (const Corner& c : face) {
            const std::array<float, 3> p = as_sent(o.punkte[static_cast<size_t>(c.point) - 1]);
            for (size_t k = 0; k < 3; ++k) {
                const double v = p[k];
                // The first corner seeds the box, so the origin does not stretch it.
                if (!s.has_faces) {
                    s.box.lo[k] = s.box.hi[k] = v;
                } else {
                    s.box.lo[k] = std::min(s.box.lo[k], v);
                    s.box.hi[k] = std::max(s.box.hi[k], v);
                }
                s.magnitude = std::max(s.magnitude, std::abs(v));
                // After the first corner, std::min and std::max drop a NaN v, so only this flag
                // records it.
                finite = finite && std::isfinite(v);
            }
            s.has_faces = true;
        }
        last = f;
    }
    s.last_face = last;
    note_last_face(o, s);
    if (!finite) {
        // Whatever GL makes of such a point, the box must never exclude it.
        s.box.lo.fill(NAN);
        s.box.hi.fill(NAN);
    }
    return s;
}

}  // namespace umo
