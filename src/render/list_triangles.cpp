#include "render/list_triangles.h"

#include "render/nearer_first.h"
#include "scene/objekt.h"

namespace umo {

namespace {

// List names beyond this are not recorded (their objects draw as their lists
// say); drivers hand out small consecutive names.
constexpr uint32_t kMaxRecordedList = 1u << 22;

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

}  // namespace umo
