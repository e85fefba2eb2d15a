#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace umo {

// Registry indices of the records changed during play, in the order their
// writers announced them, so that an index kept over many records can bring
// itself up to date from the few that changed instead of looking at every
// record each frame. A reader keeps the count it has read up to. The log is
// let go once it outgrows the registry several times over; a reader that had
// not read that far looks at every record again, which costs no more than
// the announcements it missed.
class ChangeLog {
  public:
    // records: the registry's size, which bounds how long the log grows.
    void announce(int32_t index, size_t records) {
        if (log_.size() >= kSlack + 4 * records) {
            first_ += log_.size();
            log_.clear();
        }
        log_.push_back(index);
    }

    // Announcements so far; what a reader that is up to date has read.
    uint64_t count() const { return first_ + log_.size(); }

    // The announcements after the first read of them, in order; false when
    // they are no longer all kept.
    bool since(uint64_t read, std::span<const int32_t>& out) const {
        if (read < first_ || read > count()) return false;
        out = std::span<const int32_t>(log_).subspan(static_cast<size_t>(read - first_));
        return true;
    }

  private:
    static constexpr size_t kSlack = 4096;

    std::vector<int32_t> log_;
    uint64_t first_ = 0;  // the count of announcements let go
};

}  // namespace umo
