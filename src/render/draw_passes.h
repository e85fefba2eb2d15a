#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/drawn_shape.h"
#include "render/list_inputs.h"
#include "scene/objekt.h"

namespace umo {

struct TObjekt;

// What the frame knows of the display lists compile_display_list made: the
// list of triangles each calls and the state it sets, so that an object can
// be drawn in other state than its list sets (without blending, or into the
// depth buffer alone).
class ListTriangles {
  public:
    void compiled(const TObjekt& o, uint32_t triangles, const ListInputs& inputs);
    // The list of o's triangles, or 0 when o's list was made some other way.
    uint32_t triangles_of(const TObjekt& o) const;
    // What o's list sets, where its triangles lie and the box within them none
    // of them enters; valid while triangles_of(o) is not 0.
    const ListInputs& inputs_of(const TObjekt& o) const { return records_[o.list].inputs; }
    const DrawnShape& shape_of(const TObjekt& o) const { return records_[o.list].shape; }
    const Box& inner_of(const TObjekt& o) const { return records_[o.list].inner; }

  private:
    struct Record {
        const TObjekt* owner = nullptr;
        uint32_t triangles = 0;
        ListInputs inputs;
        DrawnShape shape;
        Box inner;
    };
    std::vector<Record> records_;  // by the object's list name
};

// Whether a frame's opaque objects are first drawn into the depth buffer
// alone. The depth pass pays off where many of their fragments are hidden
// and costs where few are; the fragments counted last frame decide: with the
// pass, those its objects let through (as drawn in the plain order) against
// those the colour pass then wrote; without it, those the colour pass wrote,
// of which at most one a pixel can stay.
class DepthPassChoice {
  public:
    // Before the frame's objects; pixels is the screen's size.
    void begin_frame(double pixels);
    bool wanted() const { return wanted_; }
    // Counting into the next query of kind (depth or colour); end_count after
    // the calls counted.
    enum class Kind { depth, colour };
    void begin_count(Kind kind);
    void end_count();

  private:
    void read_counts();
    struct Counted {
        uint32_t query = 0;
        Kind kind = Kind::colour;
    };
    std::vector<uint32_t> queries_;  // made as needed, kept
    std::vector<Counted> counted_;   // last frame's, in use order
    size_t used_ = 0;
    bool pending_ = false;  // last frame's counts not read yet
    bool counted_with_pass_ = false;
    bool wanted_ = true;
    double pixels_ = 0;
};

}  // namespace umo
