#pragma once

#include <cstdint>
#include <span>
#include <vector>
#include "player/grid_axis.h"

namespace umo {

// The ground objects that may have a face under a world point, found through
// a uniform grid over the x-z plane: each object sits in the cells its
// faces' world bounds touch, so that a query visits only the objects near
// it, offered in increasing order as the plain loop visits them.
//
// A query looks at the cells within a margin around the point that covers
// the widest margin any placed object's own face lookup uses (it grows with
// the coordinates involved), so an object whose lookup could offer a face is
// always among the candidates. Objects that bounds cannot tell about are
// offered to every query, and so are those too wide for the grid.
class GroundObjects {
  public:
    struct Box {
        double x0, z0, x1, z1;
    };

    // Forgets every object, and the grid with them.
    void clear();
    // Objekte[i] may have faces inside box, in world coordinates; magnitude
    // bounds the coordinates its own lookup adds to its margin.
    void place(int32_t i, const Box& box, double magnitude);
    // Objekte[i] is offered to every query.
    void offer_always(int32_t i);
    // Objekte[i] is offered to no query.
    void remove(int32_t i);

    // The objects that may have a face under (px, pz), in increasing order,
    // written into out. Placing an object meanwhile leaves out as it is.
    void candidates(double px, double pz, std::vector<int32_t>& out) const;

  private:
    // Placed by a box, an object sits in cells, or among the always offered
    // when it would touch too many.
    enum class Kind : uint8_t { none, boxed, always };
    struct Entry {
        Kind kind = Kind::none;
        bool wide = false;
        bool outside = false;  // beyond the extent the grid was laid out over
        Box box{0, 0, 0, 0};
        double magnitude = 0;
        size_t cx0 = 0, cz0 = 0, cx1 = 0, cz1 = 0;  // cells, when boxed and not wide
    };

    Entry& entry(int32_t i);
    void unlink(int32_t i, Entry& e);
    void link(int32_t i, Entry& e);
    // Lays the grid out anew over the boxes placed so far.
    void lay_out();
    std::vector<int32_t>& cell(size_t cx, size_t cz) { return cells_[cz * ax_.cells + cx]; }
    const std::vector<int32_t>& cell(size_t cx, size_t cz) const {
        return cells_[cz * ax_.cells + cx];
    }

    std::vector<Entry> entries_;   // by object index
    std::vector<int32_t> always_;  // increasing
    size_t boxes_ = 0;             // objects placed by their boxes
    size_t laid_out_for_ = 0;      // boxes_ when the grid was laid out
    Box laid_over_{0, 0, 0, 0};    // the extent of the boxes then
    size_t outside_ = 0;           // boxed objects now beyond it
    double magnitude_ = 0;         // the largest magnitude placed since
    GridAxis ax_, az_;
    std::vector<std::vector<int32_t>> cells_;  // rows of x; each increasing
};

}  // namespace umo
