#include "render/view_culling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/world.h"

namespace umo {

namespace {

// Display-list names beyond this are not recorded (their objects are always
// drawn); drivers hand out small consecutive names.
constexpr uint32_t kMaxRecordedList = 1u << 22;
// About this many objects share a grid cell, at most this many cells a side.
constexpr double kObjectsPerCell = 16;
constexpr size_t kMaxCellsPerSide = 512;
// The grid is built again when more still objects than this wait outside it.
constexpr size_t kOutsidersBeforeRebuild = 64;

// Only the position counts; pos[3] to pos[5] are angles.
double largest_offset(const TObjekt& t) {
    return std::max({std::abs(t.pos[0]), std::abs(t.pos[1]), std::abs(t.pos[2])});
}

// One infinite or NaN bound would spoil the extent the grid is divided by, so build_grid leaves
// such boxes out.
bool finite_box(const Box& b) {
    for (size_t k = 0; k < 3; ++k) {
        if (!std::isfinite(b.lo[k]) || !std::isfinite(b.hi[k])) return false;
    }
    return true;
}

}  // namespace

void ViewCulling::list_compiled(const TObjekt& o) {
    if (o.list == 0 || o.list >= kMaxRecordedList) return;
    if (lists_.size() <= o.list) lists_.resize(size_t{o.list} + 1);
    ListRecord& r = lists_[o.list];
    r.owner = &o;
    r.serial = ++shapes_;
    r.shape = measure_shape(o);
}

const ViewCulling::ListRecord* ViewCulling::record_of(const TObjekt& o) const {
    if (o.list >= lists_.size()) return nullptr;
    const ListRecord& r = lists_[o.list];
    // A list compiled some other way, or one another object compiled.
    return r.owner == &o ? &r : nullptr;
}

void ViewCulling::begin_frame(const World& world, const ViewFrustum& frustum, double view_scale) {
    world_ = &world;
    frustum_ = &frustum;
    view_scale_ = view_scale;
    still_outside_ = 0;
    // hidden_from_list indexes placed_ without a check, so it has to cover objekte before the
    // first question.
    if (placed_.size() < world.objekte.size()) placed_.resize(world.objekte.size());
    for (size_t c = 0; c < cells_.size(); ++c) {
        // Each cell is tested once per frame, with the largest scale among its members plus the
        // camera's.
        cell_hidden_[c] = frustum.excludes(cells_[c], cell_scale_[c] + view_scale) ? 1 : 0;
    }
}

bool ViewCulling::hidden_at(const Matrix4& matrix, const Box& box, double scale) const {
    return frustum_->excludes(matrix, box, scale + view_scale_);
}

bool ViewCulling::hidden(size_t index, const TObjekt& o) {
    left_out_ = nullptr;
    if (!o.visible) return true;
    const DrawnShape* shape = nullptr;
    uint64_t serial = 0;
    if (o.listed) {
        const ListRecord* r = record_of(o);
        if (r == nullptr) return false;  // what the list holds is unknown
        shape = &r->shape;
        serial = r->serial;
    } else {
        const MeasuredShapes::Measured& m = measured_.of(index, o, shapes_);
        shape = &m.shape;
        serial = m.serial;
    }
    const bool out = !shape->has_faces || (o.parent < 0 ? hidden_placed(index, o, *shape, serial)
                                                        : hidden_by_chain(*world_, o, *shape));
    if (!out) return false;
    left_out_ = shape;
    if (!o.listed) {
        // A list left its normal and texture coordinate current when it was
        // compiled; an object drawn face by face leaves those it has now.
        left_measured_.has_faces = shape->has_faces;
        left_measured_.last_face = shape->last_face;
        note_last_face(o, left_measured_);
        left_out_ = &left_measured_;
    }
    return true;
}

bool ViewCulling::hidden_placed(size_t index, const TObjekt& o, const DrawnShape& shape,
                                uint64_t serial) {
    Placed& p = placed_[index];
    const bool camera = o.name == "Camera";
    if (p.obj == &o && p.list == o.list && p.serial == serial && p.pos == o.pos &&
        p.camera == camera) {
        if (p.cell < 0) {
            ++still_outside_;
        } else if (cell_hidden_[static_cast<size_t>(p.cell)] != 0) {
            return true;
        }
        return hidden_at(p.matrix, shape.box, p.scale);
    }
    // New or changed: worked out again, and out of the grid until it is
    // built again.
    p.obj = &o;
    p.pos = o.pos;
    p.list = o.list;
    p.serial = serial;
    p.camera = camera;
    p.matrix = link_matrix(o);
    p.world = transform_box(p.matrix, shape.box);
    p.scale = shape.magnitude + largest_offset(o);
    p.cell = -1;
    return hidden_at(p.matrix, shape.box, p.scale);
}

bool ViewCulling::hidden_by_chain(const World& world, const TObjekt& o, const DrawnShape& shape) {
    const std::vector<const TObjekt*>& chain = chain_.walk(world, o);
    double scale = shape.magnitude;
    // Every link adds its offset: magnitude 2, object at 10 and parent at 100 give 112.
    for (const TObjekt* t : chain) scale += largest_offset(*t);
    return hidden_at(chain_matrix(chain), shape.box, scale);
}

void ViewCulling::end_frame(const World& world) {
    const bool grown = world.objekte.size() != grid_objects_;
    // The limit rises with the grid: with 400 members, more than 164 still objects have to wait
    // outside before it is rebuilt.
    if (grown || still_outside_ > kOutsidersBeforeRebuild + grid_members_ / 4) build_grid(world);
}

void ViewCulling::build_grid(const World& world) {
    grid_objects_ = world.objekte.size();
    grid_members_ = 0;
    cells_.clear();
    cell_scale_.clear();
    cell_hidden_.clear();
    // The ground extent of the boxes' centres.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double lo[2] = {kInf, kInf}, hi[2] = {-kInf, -kInf};
    std::vector<size_t> members;
    for (size_t i = 0; i < placed_.size() && i < world.objekte.size(); ++i) {
        Placed& p = placed_[i];
        p.cell = -1;
        if (p.obj != world.objekte[i].get() || !finite_box(p.world)) continue;
        members.push_back(i);
        for (size_t a = 0; a < 2; ++a) {
            const double c = (p.world.lo[a * 2] + p.world.hi[a * 2]) / 2;  // x, then z
            lo[a] = std::min(lo[a], c);
            hi[a] = std::max(hi[a], c);
        }
    }
    if (members.empty()) return;
    const double wanted =
        std::ceil(std::sqrt(static_cast<double>(members.size()) / kObjectsPerCell));
    const size_t side = std::clamp(static_cast<size_t>(wanted), size_t{1}, kMaxCellsPerSide);
    cells_.resize(side * side);
    cell_scale_.assign(side * side, 0);
    cell_hidden_.assign(side * side, 0);
    std::vector<uint8_t> used(side * side, 0);
    auto slot = [&](double c, size_t a) {
        const double span = hi[a] - lo[a];
        if (!(span > 0)) return size_t{0};
        const double f = (c - lo[a]) / span * static_cast<double>(side);
        return std::min(static_cast<size_t>(std::max(f, 0.0)), side - 1);
    };
    for (const size_t i : members) {
        Placed& p = placed_[i];
        const size_t cx = slot((p.world.lo[0] + p.world.hi[0]) / 2, 0);
        const size_t cz = slot((p.world.lo[2] + p.world.hi[2]) / 2, 1);
        const size_t c = cz * side + cx;
        if (used[c] == 0) {
            cells_[c] = p.world;
            used[c] = 1;
        } else {
            cells_[c].add(p.world);
        }
        cell_scale_[c] = std::max(cell_scale_[c], p.scale);
        p.cell = static_cast<int32_t>(c);
        ++grid_members_;
    }
    // Cells nobody is in are never asked about.
}

}  // namespace umo
