#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "scene/change_reader.h"

namespace umo {

struct World;

// The level's own objects (1 .. world.ob_l - 1) by sector and by texture set, and for each
// set how many of its users lie in the window of sectors around the player
// and how many in the other sectors of the level, kept from the world's
// announcements: the streaming step reads the window's objects and the
// users of the sets it releases, never every object.
class StreamIndex {
  public:
    // Sectors 0 .. max_sector are the level's; the others are never far.
    explicit StreamIndex(int32_t max_sector) : max_sector_(max_sector) {}

    // Takes in what changed since the last call; false when nothing a
    // request or a release reads did (the objects' sectors, sets and wall
    // flags, the window, the number of sets).
    bool update(const World& world);

    // In increasing order.
    std::span<const int32_t> in_sector(int64_t sector) const;
    std::span<const int32_t> users(int32_t set) const;
    bool used_in_window(int32_t set) const { return count(set).window > 0; }
    bool used_far(int32_t set) const { return count(set).far > 0; }

  private:
    struct Placed {
        bool indexed = false;
        int32_t sector = 0, set = 0;
    };
    struct Count {
        int64_t window = 0, far = 0;
    };

    void rebuild(const World& world);
    bool look(const World& world, int32_t i);
    void add(int32_t i, int32_t sector, int32_t set, int64_t sign);
    void count_sector(int64_t sector, int64_t window_sign, int64_t far_sign);
    void move_window(int64_t to);
    bool in_window(int64_t sector) const { return sector >= center_ - 2 && sector <= center_ + 2; }
    bool far(int64_t sector) const {
        return sector >= 0 && sector <= max_sector_ && !in_window(sector);
    }
    Count count(int32_t set) const;

    ChangeReader changes_{ChangeReader::flagged};
    bool built_ = false;
    int64_t center_ = 0;  // current_sector the counts are for
    const int32_t max_sector_;
    size_t sets_ = 0;
    std::vector<Placed> placed_;  // by object index
    std::unordered_map<int64_t, std::vector<int32_t>> by_sector_;
    std::unordered_map<int32_t, std::vector<int32_t>> by_set_;
    std::unordered_map<int32_t, Count> counts_;
};

}  // namespace umo
