#include "core/binary_reader.h"

#include <cstring>
#include <utility>

#include "core/error.h"
#include "core/text.h"

namespace umo {

namespace {
constexpr size_t kWindow = 1 << 16;
}

BinaryReader BinaryReader::open_file(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw file_open_error(path);
    BinaryReader r;
    r.name_ = path;
    r.file_ = f;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long end = std::ftell(f);
        r.size_ = end > 0 ? static_cast<uint64_t>(end) : 0;
    }
    std::fseek(f, 0, SEEK_SET);
    r.buffer_.resize(kWindow);
    r.data_ = r.buffer_.data();
    return r;
}

BinaryReader::BinaryReader(const uint8_t* data, size_t size, std::string name)
    : name_(std::move(name)), data_(data), window_size_(size), size_(size) {}

BinaryReader::BinaryReader(BinaryReader&& o) noexcept { *this = std::move(o); }

BinaryReader& BinaryReader::operator=(BinaryReader&& o) noexcept {
    if (this == &o) return *this;
    if (file_) std::fclose(file_);
    name_ = std::move(o.name_);
    file_ = std::exchange(o.file_, nullptr);
    const bool own_buffer = o.data_ == o.buffer_.data() && !o.buffer_.empty();
    buffer_ = std::move(o.buffer_);
    data_ = own_buffer ? buffer_.data() : o.data_;
    window_begin_ = o.window_begin_;
    window_size_ = o.window_size_;
    offset_ = o.offset_;
    size_ = o.size_;
    return *this;
}

BinaryReader::~BinaryReader() {
    if (file_) std::fclose(file_);
}

void BinaryReader::fail(const char* what) const {
    throw Error("\"" + name_ + "\" ends early at byte " + std::to_string(offset_) +
                " while reading " + what + ".");
}

void BinaryReader::fill() {
    // Keep the unread tail, then read more behind it.
    const size_t consumed = static_cast<size_t>(offset_ - window_begin_);
    const size_t tail = window_size_ - consumed;
    std::memmove(buffer_.data(), buffer_.data() + consumed, tail);
    window_begin_ = static_cast<size_t>(offset_);
    window_size_ = tail + std::fread(buffer_.data() + tail, 1, buffer_.size() - tail, file_);
}

void BinaryReader::require(size_t n, const char* what) {
    if (n > remaining()) fail(what);
}

void BinaryReader::bytes(void* out, size_t n, const char* what) {
    require(n, what);
    auto* dst = static_cast<uint8_t*>(out);
    while (n > 0) {
        size_t available = window_begin_ + window_size_ - offset_;
        if (available == 0) {
            if (!file_) fail(what);
            fill();
            available = window_size_ - (offset_ - window_begin_);
            if (available == 0) fail(what);
        }
        const size_t take = n < available ? n : available;
        std::memcpy(dst, data_ + (offset_ - window_begin_), take);
        dst += take;
        n -= take;
        offset_ += take;
    }
}

void BinaryReader::skip(size_t n, const char* what) {
    require(n, what);
    if (!file_) {
        offset_ += n;
        return;
    }
    const size_t available = window_begin_ + window_size_ - offset_;
    if (n <= available) {
        offset_ += n;
        return;
    }
    offset_ += n;
    window_begin_ = static_cast<size_t>(offset_);
    window_size_ = 0;
    if (std::fseek(file_, static_cast<long>(offset_), SEEK_SET) != 0) fail(what);
}

int32_t BinaryReader::i32(const char* what) {
    uint8_t b[4];
    bytes(b, 4, what);
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                uint32_t(b[3]) << 24);
}

uint32_t BinaryReader::u32(const char* what) { return static_cast<uint32_t>(i32(what)); }

double BinaryReader::f64(const char* what) {
    uint8_t b[8];
    bytes(b, 8, what);
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | b[i];
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

uint8_t BinaryReader::u8(const char* what) {
    uint8_t b;
    bytes(&b, 1, what);
    return b;
}

bool BinaryReader::boolean(const char* what) { return u8(what) == 1; }

std::string BinaryReader::text256(const char* what) {
    uint8_t field[256];
    bytes(field, sizeof field, what);
    return cp1252_to_utf8(std::string_view(reinterpret_cast<const char*>(field + 1), field[0]));
}

int32_t BinaryReader::count(size_t element_size, const char* what) {
    const int32_t n = i32(what);
    if (n < 0 || static_cast<uint64_t>(n) * element_size > remaining()) {
        throw Error("\"" + name_ + "\" has an impossible count " + std::to_string(n) +
                    " at byte " + std::to_string(offset_ - 4) + " for " + what + ".");
    }
    return n;
}

}  // namespace umo
