#include <GL/gl.h>

#include <optional>

#include "platform/platform.h"
#include "render/orender.h"
#include "render/texture_opacity.h"
#include "scene/world.h"

namespace umo {

namespace {

bool inputs_opaque(const ListInputs& in) {
    for (size_t k = 0; k < in.slots.size(); ++k) {
        if (in.slots[k] && !texture_known_opaque(in.names[k])) return false;
    }
    return true;
}

}  // namespace

void TORender::draw_objects() {
    left_out_ = 0;
    if (world_.objekte.size() < 2) return;
    std::optional<ViewFrustum> frustum;
    if (view_culling) {
        frustum.emplace(view_frustum());
        culling_.begin_frame(world_, *frustum, view_scale());
    }
    gather_objects();
    if (view_culling) culling_.end_frame(world_);
    if (plain_order) {
        for (Drawn& d : drawn_) {
            d.left.put_back();
            ob = d.obj;
            draw_object(*ob);
        }
    } else {
        draw_in_runs();
    }
}

void TORender::gather_objects() {
    const size_t n = world_.objekte.size();
    drawn_.clear();
    LeftOver left;
    for (size_t i = 1; i < n; ++i) {
        TObjekt* o = world_.objekte[i].get();
        // The last object is always drawn: its state stays in force for the
        // lines and the HUD.
        if (view_culling && i + 1 < n && culling_.hidden(i, *o)) {
            left.note(culling_.left_out());
            ++left_out_;
            continue;
        }
        drawn_.push_back(Drawn{o, i, left, !plain_order && known_opaque(*o)});
        left = LeftOver();
    }
}

bool TORender::known_opaque(const TObjekt& o) const {
    if (!o.visible) return true;  // sends nothing but its state
    if (!o.listed) return inputs_opaque(list_inputs(world_, o));
    return list_triangles_.triangles_of(o) != 0 && inputs_opaque(list_triangles_.inputs_of(o));
}

// Runs of opaque objects between the others keep their place; within a run
// each fragment's fate depends only on the nearest depth among the run's and
// what lay before, and among equal depths on which comes last. So its
// objects may change places where no two fragments of the two can tie. The
// others blend with what lies behind them and stay where they are, with
// everything drawn before them done.
void TORender::draw_in_runs() {
    const bool alpha_test = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
    begin_ordering();
    moved_ = 0;
    size_t s = 0;
    while (s < drawn_.size()) {
        if (!drawn_[s].opaque) {
            drawn_[s].left.put_back();
            ob = drawn_[s].obj;
            draw_object(*ob);
            ++s;
            continue;
        }
        size_t e = s;
        while (e < drawn_.size() && drawn_[e].opaque) ++e;
        if (alpha_test) glDisable(GL_ALPHA_TEST);
        draw_run(s, e);
        if (alpha_test) glEnable(GL_ALPHA_TEST);
        s = e;
    }
}

void TORender::draw_run(size_t first, size_t end) {
    moved_ += order_run(first, end);
    size_t fix = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const size_t k = order_[i];
        drawn_[k].left.put_back();
        ob = drawn_[k].obj;
        draw_opaque(*ob);
        if (fix < fixups_.size() && fixups_[fix].first == i) fixups_[fix++].second.put_back();
    }
}

// Fills order_ with drawn_[first, end) in the order to draw them, and says
// how many changed place. An object lit without sending normals takes the
// one sent before it, so it keeps its place, and so does the frame's last
// object; after the objects between two such, drawn in another order, what
// they would have left in their own is put back (fixups_).
size_t TORender::order_run(size_t first, size_t end) {
    order_.clear();
    if (placed_.size() < drawn_.size()) placed_.resize(drawn_.size());
    if (shapes_.size() < drawn_.size()) shapes_.resize(drawn_.size());
    for (size_t k = first; k < end; ++k) {
        const TObjekt& o = *drawn_[k].obj;
        if (!o.visible) {
            shapes_[k] = DrawnShape();
            placed_[k] = Placement();
            continue;
        }
        const bool listed = o.listed;
        if (listed) {
            shapes_[k] = list_triangles_.shape_of(o);
        } else {
            shapes_[k] = culling_.measured_shape(drawn_[k].index, o);
            note_last_face(o, shapes_[k]);
        }
        const Box inner = listed ? list_triangles_.inner_of(o) : Box{};
        placed_[k] = nearer_first_.place(chain_matrix(chain_.walk(world_, o)), shapes_[k], inner);
    }
    auto pinned = [&](size_t k) {
        const TObjekt& o = *drawn_[k].obj;
        const bool light =
            o.listed ? list_triangles_.inputs_of(o).light : static_cast<bool>(o.light);
        const DrawnShape& shape = shapes_[k];
        return k + 1 == drawn_.size() ||
               (o.visible && shape.has_faces && light && !shape.leaves_normal);
    };
    fixups_.clear();
    size_t moved = 0;
    std::vector<size_t> part;
    for (size_t k = first; k < end;) {
        part.clear();
        while (k < end && !pinned(k)) part.push_back(k++);
        nearer_first_.sink(part, placed_);
        size_t part_moved = 0;
        for (size_t i = 0; i < part.size(); ++i) {
            if (part[i] != k - part.size() + i) ++part_moved;
        }
        order_.insert(order_.end(), part.begin(), part.end());
        if (part_moved > 0) {
            LeftOver left;
            for (size_t j = k - part.size(); j < k; ++j) {
                left.then(drawn_[j].left);
                LeftOver own;
                if (drawn_[j].obj->visible) own.note(&shapes_[j]);
                left.then(own);
            }
            fixups_.emplace_back(order_.size() - 1, left);
        }
        moved += part_moved;
        if (k < end) order_.push_back(k++);
    }
    return moved;
}

// What every object's drawing begins with: its own matrix, texture units
// reset, its transform, its face culling and white.
void TORender::begin_object(const TObjekt& o) {
    glPushMatrix();
    reset_texture_units();
    apply_object_transform(o);
    if (o.culling) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    glColor3f(1, 1, 1);
}

void TORender::draw_object(TObjekt& o) {
    begin_object(o);
    if (o.visible && o.listed) {
        glCallList(o.list);
    } else if (o.visible) {
        vollRender();
    }
    glPopMatrix();
}

// As draw_object, with blending off: every fragment's alpha is exactly 1, so
// blending would give the fragment's own colour, and the alpha test passes.
void TORender::draw_opaque(TObjekt& o) {
    begin_object(o);
    if (o.visible && o.listed) {
        send_state(list_triangles_.inputs_of(o), false);
        glCallList(list_triangles_.triangles_of(o));
    } else if (o.visible) {
        send_state(list_inputs(world_, o), false);
        send_faces(o);
    }
    glPopMatrix();
}

void TORender::apply_object_transform(const TObjekt& o) {
    const std::vector<const TObjekt*>& chain = chain_.walk(world_, o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const TObjekt& t = **it;
        glTranslatef(static_cast<float>(t.pos[0]), static_cast<float>(t.pos[1]),
                     static_cast<float>(t.pos[2]));
        if (t.name == "Camera") {
            glRotatef(static_cast<float>(t.pos[4]), 0, 1, 0);
            glRotatef(static_cast<float>(t.pos[3]), 1, 0, 0);
            glRotatef(static_cast<float>(t.pos[5]), 0, 0, 1);
        } else {
            glRotatef(static_cast<float>(t.pos[3]), 1, 0, 0);
            glRotatef(static_cast<float>(t.pos[4]), 0, 1, 0);
            glRotatef(static_cast<float>(t.pos[5]), 0, 0, 1);
        }
    }
}

}  // namespace umo
