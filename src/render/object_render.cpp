/*
 * Turns an object into GL commands, run at once or recorded when a display list is being compiled.
 * vollRender sends the state its inputs ask for, then the faces, and switches blending off again.
 * Lighting and the texture units stay as set, so whoever draws next has to reset them.
 */
#include <GL/gl.h>

#include "render/orender.h"
#include "scene/world.h"

namespace umo {

namespace {

void normal(const realo& n) {
    glNormal3f(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z));
}

void vertex(const realo& p) {
    glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

// Corners naming a point the object does not have make the face unusable.
bool corners_valid(const Face& face, size_t point_count) {
    for (const Corner& c : face) {
        if (c.point < 1 || static_cast<size_t>(c.point) > point_count) return false;
    }
    return true;
}

// The unit stays active afterwards; the texture generation calls in bind_slots rely on that.
void bind_slot(GLenum unit, uint32_t name) {
    glActiveTexture(unit);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace

void TORender::vollRender() {
    if (ob == nullptr) return;
    send_state(list_inputs(world_, *ob), true);
    send_faces(*ob);
    glDisable(GL_BLEND);
}

void TORender::send_state(const ListInputs& in, bool blend) {
    if (in.light) {
        glEnable(GL_LIGHTING);
    } else {
        glDisable(GL_LIGHTING);
    }
    if (blend) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    bind_slots(in);
}

void TORender::send_faces(const TObjekt& o) {
    // Normals are used only when there is one per face or per point, which keeps the indexing
    // below in range. Otherwise the normal already current in GL applies. Where both kinds are
    // sent, the point normals replace the face's.
    const bool face_normals = o.light && o.flachnormals.size() == o.flache.size();
    const bool point_normals = o.light && !o.solid && o.normals.size() == o.punkte.size();
    for (size_t f = 0; f < o.flache.size(); ++f) {
        const Face& face = o.flache[f];
        if (!corners_valid(face, o.punkte.size())) continue;
        glBegin(GL_TRIANGLES);
        if (face_normals) normal(o.flachnormals[f]);
        for (const Corner& c : face) {
            // Texture coordinates are stored in thousandths: 500 becomes 0.5.
            const float s = static_cast<float>(c.s / 1000.0);
            const float t = static_cast<float>(c.t / 1000.0);
            glMultiTexCoord2f(GL_TEXTURE1, s, t);
            glMultiTexCoord2f(GL_TEXTURE2, s, t);
            glMultiTexCoord2f(GL_TEXTURE3, s, t);
            const size_t v = static_cast<size_t>(c.point) - 1;
            if (point_normals) normal(o.normals[v]);
            vertex(o.punkte[v]);
        }
        glEnd();
    }
}

void TORender::settexture() {
    if (ob == nullptr) return;
    // A texture index outside texturen leaves the object untextured.
    bind_slots(list_inputs(world_, *ob));
}

// A slot that is off is left untouched, not disabled.
void TORender::bind_slots(const ListInputs& in) {
    if (in.slots[0]) bind_slot(GL_TEXTURE1, in.names[0]);
    if (in.slots[1]) {
        bind_slot(GL_TEXTURE2, in.names[1]);
        // Generated sphere map coordinates take the place of the s and t send_faces gives for this
        // unit.
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
    }
    if (in.slots[2]) {
        // Unit 3 keeps GL's initial generation mode.
        bind_slot(GL_TEXTURE3, in.names[2]);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
    }
}

}  // namespace umo
