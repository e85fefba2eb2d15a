#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace umo {

// Record indices kept in increasing order without repeats, so that whoever
// walks them visits the records in the order the plain loops do.
inline void insert_sorted(std::vector<int32_t>& ids, int32_t i) {
    const auto at = std::lower_bound(ids.begin(), ids.end(), i);
    if (at == ids.end() || *at != i) ids.insert(at, i);
}

inline void erase_sorted(std::vector<int32_t>& ids, int32_t i) {
    const auto at = std::lower_bound(ids.begin(), ids.end(), i);
    if (at != ids.end() && *at == i) ids.erase(at);
}

}  // namespace umo
