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
// be drawn in other state than its list sets (without blending).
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

}  // namespace umo
