#pragma once

#include <cstdint>
#include <vector>

#include "render/drawn_shape.h"
#include "render/measured_shapes.h"
#include "render/parent_chain.h"
#include "render/view_frustum.h"

namespace umo {

struct TObjekt;
struct World;

// Decides which objects a frame may leave out because nothing of them can
// reach the screen: invisible ones, ones that send no triangle, and ones whose
// triangles lie wholly outside one plane of the view. It keeps what each
// display list holds (recorded when the list is compiled) and, for objects
// without parents drawn from lists, their box in the world between frames
// while they stay where they are; those that stay still are also kept in a
// grid over the ground, whose cells outside the view settle all their
// objects at once.
class ViewCulling {
  public:
    // Records what the display list just compiled from o holds.
    void list_compiled(const TObjekt& o);

    // Starts a frame seen through frustum; view_scale is the largest
    // magnitude of the camera's position.
    void begin_frame(const World& world, const ViewFrustum& frustum, double view_scale);

    // Whether objekte[index] = o may be left out this frame. When it may and
    // it sends anything, left_out() holds what it would have left current.
    bool hidden(size_t index, const TObjekt& o);
    // The shape of the object hidden() last left out; null when that object
    // sends nothing at all (an invisible one). Valid until the next call.
    const DrawnShape* left_out() const { return left_out_; }
    // What objekte[index] = o, drawn face by face, sends as its mesh stands
    // (measured again only when the mesh has been written since); what it
    // leaves current is as it was when measured.
    const DrawnShape& measured_shape(size_t index, const TObjekt& o) {
        return measured_.of(index, o, shapes_).shape;
    }

    // After the frame's objects: rebuilds the grid when the level has grown
    // or enough still objects wait outside it.
    void end_frame(const World& world);

  private:
    struct ListRecord {
        const TObjekt* owner = nullptr;
        uint64_t serial = 0;
        DrawnShape shape;
    };
    // An object's box in the world and what it was worked out from; what
    // settles a still object in a cell out of view comes first.
    struct Placed {
        const TObjekt* obj = nullptr;
        uint64_t serial = 0;
        uint32_t list = 0;
        int32_t cell = -1;  // in the grid, or -1
        bool camera = false;
        std::array<double, 6> pos{};
        Matrix4 matrix;  // world from object
        Box world;
        double scale = 0;
    };

    const ListRecord* record_of(const TObjekt& o) const;
    bool hidden_at(const Matrix4& matrix, const Box& box, double scale) const;
    // For an object without parents whose shape, numbered serial, stays.
    bool hidden_placed(size_t index, const TObjekt& o, const DrawnShape& shape, uint64_t serial);
    bool hidden_by_chain(const World& world, const TObjekt& o, const DrawnShape& shape);
    void build_grid(const World& world);

    std::vector<ListRecord> lists_;  // by display-list name
    MeasuredShapes measured_;        // numbered from the same count as the lists
    uint64_t shapes_ = 0;            // shapes recorded or measured so far

    const World* world_ = nullptr;
    const ViewFrustum* frustum_ = nullptr;
    double view_scale_ = 0;
    const DrawnShape* left_out_ = nullptr;
    DrawnShape left_measured_;  // what the object drawn face by face left out last leaves
    ParentChain chain_;

    std::vector<Placed> placed_;  // by index of objekte
    size_t grid_objects_ = 0;     // objekte's size when the grid was built
    size_t grid_members_ = 0;
    size_t still_outside_ = 0;  // this frame: still objects not in the grid
    std::vector<Box> cells_;
    std::vector<double> cell_scale_;
    std::vector<uint8_t> cell_hidden_;
};

}  // namespace umo
