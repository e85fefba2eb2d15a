/*
 * Appends values to a byte buffer in memory, low byte first whatever the host's byte order, and
 * writes the whole buffer to a file at the end. Points and lists are built from i32 and f64.
 */
#include "writers/binary_writer.h"

#include <cstring>

#include "core/file_output.h"
#include "core/text.h"

namespace umo {

void BinaryWriter::i32(int32_t v) {
    // Shifting the unsigned form keeps the two's complement bits: -2 becomes FE FF FF FF.
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) data_.push_back(static_cast<uint8_t>(u >> (8 * k)));
}

void BinaryWriter::f64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int k = 0; k < 8; ++k) data_.push_back(static_cast<uint8_t>(u >> (8 * k)));
}

void BinaryWriter::text256(std::string_view utf8) {
    std::string bytes = utf8_to_cp1252(utf8);
    // Cut after the conversion, so the limit counts stored characters. The field is 256 bytes in
    // total: "abc" gives 1 + 3 + 252.
    if (bytes.size() > 255) bytes.resize(255);
    data_.push_back(static_cast<uint8_t>(bytes.size()));
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    data_.insert(data_.end(), 255 - bytes.size(), 0);
}

void BinaryWriter::bytes(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    data_.insert(data_.end(), b, b + n);
}

void BinaryWriter::point(const realo& p) {
    f64(p.x);
    f64(p.y);
    f64(p.z);
}

void BinaryWriter::points(const std::vector<realo>& list) {
    i32(static_cast<int32_t>(list.size()));
    for (const auto& p : list) point(p);
}

void BinaryWriter::save(const std::string& path) const {
    write_bytes_file(path, data_);
}

void write_bytes_file(const std::string& path, const std::vector<uint8_t>& data) {
    write_file_atomically(path, data);
}

}  // namespace umo
