#define GL_GLEXT_PROTOTYPES
#include "render/draw_passes.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "render/nearer_first.h"
#include "scene/objekt.h"

namespace umo {

namespace {

// List names beyond this are not recorded (their objects draw as their lists
// say); drivers hand out small consecutive names.
constexpr uint32_t kMaxRecordedList = 1u << 22;
// The depth pass is drawn while at least this share of the fragments the
// plain order lets through would be hidden by later ones.
constexpr double kHiddenShare = 0.35;

}  // namespace

void ListTriangles::compiled(const TObjekt& o, uint32_t triangles, const ListInputs& inputs) {
    if (o.list == 0 || o.list >= kMaxRecordedList) return;
    if (records_.size() <= o.list) records_.resize(size_t{o.list} + 1);
    const DrawnShape shape = measure_shape(o);
    records_[o.list] = Record{&o, triangles, inputs, shape, inner_box(o, shape)};
}

uint32_t ListTriangles::triangles_of(const TObjekt& o) const {
    if (o.list >= records_.size()) return 0;
    const Record& r = records_[o.list];
    return r.owner == &o ? r.triangles : 0;
}

void DepthPassChoice::begin_frame(double pixels) {
    pixels_ = pixels;
    if (pending_) read_counts();
    pending_ = false;
    counted_with_pass_ = false;
    counted_.clear();
    used_ = 0;
}

void DepthPassChoice::read_counts() {
    double depth = 0, colour = 0;
    for (const Counted& c : counted_) {
        GLuint available = 0;
        glGetQueryObjectuiv(c.query, GL_QUERY_RESULT_AVAILABLE, &available);
        if (available == 0) return;  // keep the last choice rather than wait
        GLuint samples = 0;
        glGetQueryObjectuiv(c.query, GL_QUERY_RESULT, &samples);
        (c.kind == Kind::depth ? depth : colour) += samples;
    }
    if (counted_with_pass_) {
        wanted_ = depth - colour >= kHiddenShare * depth && depth > 0;
    } else {
        // At most one fragment a pixel stays visible.
        wanted_ = colour - std::min(colour, pixels_) >= kHiddenShare * colour && colour > 0;
    }
}

void DepthPassChoice::begin_count(Kind kind) {
    if (used_ == queries_.size()) {
        GLuint q = 0;
        glGenQueries(1, &q);
        queries_.push_back(q);
    }
    const uint32_t q = queries_[used_++];
    counted_.push_back(Counted{q, kind});
    if (kind == Kind::depth) counted_with_pass_ = true;
    glBeginQuery(GL_SAMPLES_PASSED, q);
}

void DepthPassChoice::end_count() {
    glEndQuery(GL_SAMPLES_PASSED);
    pending_ = true;
}

}  // namespace umo
