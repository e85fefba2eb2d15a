// The texture pack's entry readers; every entry they find must lie inside
// the pack, and walking by index and by offset must agree.
#include <cstdlib>
#include <span>

#include "render/image/texture_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> pack(data, size);
    uint64_t next = 0;
    for (int64_t n = 0; n < 64; ++n) {
        const auto entry = umo::pack_entry_in(pack, n);
        const auto at = umo::pack_entry_at_offset(pack, next);
        if (entry != at) std::abort();
        if (!entry) break;
        if (entry->offset > size || entry->size > size - entry->offset) std::abort();
        next = entry->offset + entry->size;
    }
    umo::pack_entry_in(pack, -1);
    umo::pack_entry_at_offset(pack, size + 3);
    return 0;
}
