#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "scene/world.h"

namespace umo {

// One index's place in the world's announcements: which objects it has to
// look at again since it last looked.
class ChangeReader {
  public:
    enum Logs { moved = 1, flagged = 2 };
    explicit ChangeReader(int logs) : logs_(logs) {}

    // Calls look(i) for each object 1 .. size - 1 announced in the logs read
    // or appended since the last call (an object may come more than once),
    // and returns true. The first time, and whenever the logs no longer hold
    // all that was announced since, it calls nothing and returns false: the
    // index must look at every object.
    template <class Look>
    bool read(const World& world, Look&& look) {
        const size_t count = world.objekte.size();
        std::span<const int32_t> m, f;
        const bool kept = started_ && (!(logs_ & moved) || world.moved.since(moved_read_, m)) &&
                          (!(logs_ & flagged) || world.flagged.since(flagged_read_, f)) &&
                          count >= objects_read_;
        if (kept) {
            for (const std::span<const int32_t> log : {m, f}) {
                for (const int32_t i : log) {
                    if (static_cast<size_t>(i) < objects_read_) look(i);
                }
            }
            for (size_t i = std::max<size_t>(objects_read_, 1); i < count; ++i) {
                look(static_cast<int32_t>(i));
            }
        }
        moved_read_ = world.moved.count();
        flagged_read_ = world.flagged.count();
        objects_read_ = count;
        started_ = true;
        return kept;
    }

  private:
    int logs_;
    bool started_ = false;
    uint64_t moved_read_ = 0, flagged_read_ = 0;
    size_t objects_read_ = 0;
};

}  // namespace umo
