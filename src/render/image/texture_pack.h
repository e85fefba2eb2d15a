#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/file_handle.h"

namespace umo {

struct TTexture;

// textures.ums is a plain sequence of entries: a signed 32-bit little-endian
// length N, then N bytes of one JPEG stream. No header, no index.
struct PackEntry {
    uint64_t offset = 0;  // where the JPEG data starts
    uint32_t size = 0;
    bool operator==(const PackEntry&) const = default;
};

// A texture path has an entry exactly when it ends with ".jpg", ".jpeg" or
// ".bmp", compared with that letter case.
bool has_pack_entry(const std::string& path);

// Whether a material layer's image loads from its own file at start-up: never
// for "x", always without a pack, and with a pack only a path ending in ".tga"
// (that letter case); the pack supplies the others.
bool loads_from_own_file(const std::string& path, bool have_texture_pack);

// How many entries come before slot (0..2) of texture set k, counting every
// slot of the sets before it by their paths; nullopt when k is no index of
// texturen or that slot has no entry.
std::optional<int64_t> pack_entry_index(const std::vector<std::unique_ptr<TTexture>>& texturen,
                                        int64_t k, int slot);

// The entry whose length field lies at offset in a pack held in memory;
// nullopt when the pack ends inside it or its length is negative.
std::optional<PackEntry> pack_entry_at_offset(std::span<const uint8_t> pack, uint64_t offset);

// Entry n (from 0) of a pack held in memory; nullopt when the pack ends
// before it or a length is negative or runs past the end.
std::optional<PackEntry> pack_entry_in(std::span<const uint8_t> pack, int64_t n);

// The pack file open for reading: entries are found by seeking from length
// to length, and only the images asked for are read, so a pack far larger
// than its level's entries (or a file claiming no length) costs nothing.
class PackFile {
  public:
    // Fails with the file-open error naming path.
    explicit PackFile(const std::string& path);

    uint64_t size() const { return file_.size(); }
    // Entry n (from 0), or the entry whose length field lies at offset;
    // nullopt as for pack_entry_in.
    std::optional<PackEntry> entry(int64_t n);
    std::optional<PackEntry> entry_at_offset(uint64_t offset);
    // The JPEG bytes of an entry; fails naming the pack when it ends first.
    std::vector<uint8_t> read(const PackEntry& entry);

  private:
    std::optional<PackEntry> walk(uint64_t start, int64_t n);

    std::string path_;
    FileHandle file_;
};

// Entry n of the pack file, found by seeking from length to length without
// reading the images before it. Fails with the file-open error when the file
// cannot be opened; nullopt as for pack_entry_in.
std::optional<PackEntry> pack_entry_at(const std::string& pack_path, int64_t n);

// The entry of slot (0..2) of texture set k in the pack file, counted by the
// path rule the start-up loader uses.
std::optional<PackEntry> find_pack_entry(const std::string& pack_path,
                                         const std::vector<std::unique_ptr<TTexture>>& texturen,
                                         int64_t k, int slot = 0);

// The JPEG bytes of an entry of the pack file.
std::vector<uint8_t> read_pack_entry(const std::string& pack_path, const PackEntry& entry);

}  // namespace umo
