/*
 * Finds and reads the images of a texture pack, whose entries are reached by stepping from length
 * field to length field. One walk serves packs in memory and on disk, which differ only in the
 * callback that reads a length. pack_entry_index turns a texture set and slot into an entry number
 * by counting path endings, so the result is right only while the paths and their order match the
 * pack.
 */
#include "render/image/texture_pack.h"

#include "core/error.h"
#include "core/little_endian.h"
#include "scene/texture.h"

namespace umo {

namespace {

// Walks n entries from the one at offset start; read_length gives the length
// field at an offset, if the pack holds four bytes there.
template <class ReadLength>
std::optional<PackEntry> walk_entries(uint64_t pack_size, uint64_t start, int64_t n,
                                      ReadLength read_length) {
    if (n < 0) return std::nullopt;
    uint64_t at = start;
    for (int64_t i = 0;; ++i) {
        const std::optional<int32_t> length = read_length(at);
        // A length was read at this offset, so at + 4 is within the pack and the subtraction
        // cannot wrap; comparing with the bytes left also avoids overflowing a sum.
        if (!length || *length < 0 || pack_size - (at + 4) < static_cast<uint64_t>(*length)) {
            return std::nullopt;
        }
        // Tested after the length check, so the entry returned lies wholly inside the pack. With
        // lengths 100 and 50, entry 1 has its length field at 104 and gives offset 108, size 50.
        if (i == n) return PackEntry{at + 4, static_cast<uint32_t>(*length)};
        at += 4 + static_cast<uint64_t>(*length);
    }
}

// The length field at an offset of a pack held in memory.
auto length_in(std::span<const uint8_t> pack) {
    return [pack](uint64_t at) -> std::optional<int32_t> {
        // The size test comes first because size() - 4 would wrap for a pack under four bytes.
        if (pack.size() < 4 || at > pack.size() - 4) return std::nullopt;
        return static_cast<int32_t>(le32_at(pack, at));
    };
}

}  // namespace

bool has_pack_entry(const std::string& path) {
    return path.ends_with(".jpg") || path.ends_with(".jpeg") || path.ends_with(".bmp");
}

bool loads_from_own_file(const std::string& path, bool have_texture_pack) {
    if (path == "x") return false;
    return !have_texture_pack || path.ends_with(".tga");
}

std::optional<int64_t> pack_entry_index(const std::vector<std::unique_ptr<TTexture>>& texturen,
                                        int64_t k, int slot) {
    if (k < 0 || k >= static_cast<int64_t>(texturen.size()) || slot < 0 || slot > 2) {
        return std::nullopt;
    }
    int64_t before = 0;
    for (int64_t t = 0; t < k; ++t) {
        for (int j = 0; j < 3; ++j)
            before += has_pack_entry(texturen[static_cast<size_t>(t)]->pfad(j)) ? 1 : 0;
    }
    const TTexture& set = *texturen[static_cast<size_t>(k)];
    if (!has_pack_entry(set.pfad(slot))) return std::nullopt;
    // For set 0 with paths "a.jpg", "x" and "b.bmp", slot 2 gives entry 1: "x" takes no number.
    for (int j = 0; j < slot; ++j) before += has_pack_entry(set.pfad(j)) ? 1 : 0;
    return before;
}

std::optional<PackEntry> pack_entry_at_offset(std::span<const uint8_t> pack, uint64_t offset) {
    return walk_entries(pack.size(), offset, 0, length_in(pack));
}

std::optional<PackEntry> pack_entry_in(std::span<const uint8_t> pack, int64_t n) {
    return walk_entries(pack.size(), 0, n, length_in(pack));
}

PackFile::PackFile(const std::string& path) : path_(path), file_(FileHandle::open_read(path)) {}

std::optional<PackEntry> PackFile::walk(uint64_t start, int64_t n) {
    const uint64_t size = file_.size();
    return walk_entries(size, start, n, [&](uint64_t at) -> std::optional<int32_t> {
        uint8_t field[4];
        if (at > size || size - at < 4 || !file_.seek(at) || file_.read(field, 4) != 4) {
            return std::nullopt;
        }
        return static_cast<int32_t>(le32(field));
    });
}

std::optional<PackEntry> PackFile::entry(int64_t n) {
    return walk(0, n);
}

std::optional<PackEntry> PackFile::entry_at_offset(uint64_t offset) {
    return walk(offset, 0);
}

std::vector<uint8_t> PackFile::read(const PackEntry& entry) {
    std::vector<uint8_t> data(entry.size);
    if (!file_.seek(entry.offset) || file_.read(data.data(), data.size()) != data.size()) {
        throw Error("\"" + path_ + "\" ends before the entry at offset " +
                    std::to_string(entry.offset));
    }
    return data;
}

std::optional<PackEntry> pack_entry_at(const std::string& pack_path, int64_t n) {
    // Each call opens the file and walks from its start; a PackFile kept open saves the reopening.
    return PackFile(pack_path).entry(n);
}

std::optional<PackEntry> find_pack_entry(const std::string& pack_path,
                                         const std::vector<std::unique_ptr<TTexture>>& texturen,
                                         int64_t k, int slot) {
    const std::optional<int64_t> index = pack_entry_index(texturen, k, slot);
    // Without an index the pack is not opened, so a missing file raises no error here.
    if (!index) return std::nullopt;
    return pack_entry_at(pack_path, *index);
}

std::vector<uint8_t> read_pack_entry(const std::string& pack_path, const PackEntry& entry) {
    return PackFile(pack_path).read(entry);
}

}  // namespace umo
