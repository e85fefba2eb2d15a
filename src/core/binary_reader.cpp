/*
 * Serves typed little-endian reads from a file or a memory block through one window of bytes. The
 * typed reads end in bytes, which copies out of the window and, for a file, refills it with fill
 * or bypasses it with read_direct. offset_ stays within the window or at its end, and the file's
 * own position stands at the window's end; code that moves one must keep the others in step.
 */
#include "core/binary_reader.h"

#include <cstring>
#include <utility>

#include "core/error.h"
#include "core/text.h"

namespace umo {

namespace {
// Also the size from which bytes reads directly once the window is used up.
constexpr size_t kWindow = 1 << 16;
}

BinaryReader BinaryReader::open_file(const std::string& path) {
    return BinaryReader(FileHandle::open_read(path), path);
}

// data_ takes its pointer from buffer_, so buffer_ must stay declared before it.
BinaryReader::BinaryReader(FileHandle file, std::string name)
    : name_(std::move(name)), file_(std::move(file)), buffer_(kWindow), data_(buffer_.data()) {
    size_ = file_->size();
}

// The whole block is the window, so it never needs a refill.
BinaryReader::BinaryReader(std::span<const uint8_t> data, std::string name)
    : name_(std::move(name)), data_(data.data()), window_size_(data.size()), size_(data.size()) {}

BinaryReader::BinaryReader(BinaryReader&& o) noexcept {
    *this = std::move(o);
}

BinaryReader& BinaryReader::operator=(BinaryReader&& o) noexcept {
    if (this == &o) return *this;
    name_ = std::move(o.name_);
    file_ = std::move(o.file_);
    // A moved-from optional still counts as engaged; the reset makes o hold no file.
    o.file_.reset();
    // A file reader's window moves with its buffer; a memory block stays put.
    const bool own_buffer = file_.has_value();
    buffer_ = std::move(o.buffer_);
    data_ = own_buffer ? buffer_.data() : o.data_;
    window_begin_ = o.window_begin_;
    window_size_ = o.window_size_;
    offset_ = o.offset_;
    size_ = o.size_;
    return *this;
}

void BinaryReader::fail(const char* what) const {
    throw Error("\"" + name_ + "\" ends early at byte " + std::to_string(offset_) +
                " while reading " + what + ".");
}

void BinaryReader::fill(const char* what) {
    // Keep the unread tail, then read more behind it.
    const size_t tail = available();
    std::memmove(buffer_.data(), buffer_.data() + (offset_ - window_begin_), tail);
    window_begin_ = offset_;
    window_size_ = tail + file_->read(buffer_.data() + tail, buffer_.size() - tail);
    // Without new bytes the loop in bytes would never end.
    if (window_size_ == tail) fail(what);
}

void BinaryReader::read_direct(uint8_t* out, size_t n, const char* what) {
    const size_t got = file_->read(out, n);
    // Advanced before the check, so the error names the byte where the data stopped.
    offset_ += got;
    window_begin_ = offset_;
    window_size_ = 0;
    if (got != n) fail(what);
}

void BinaryReader::require(size_t n, const char* what) const {
    if (n > remaining()) fail(what);
}

void BinaryReader::bytes(void* out, size_t n, const char* what) {
    require(n, what);
    auto* dst = static_cast<uint8_t*>(out);
    while (n > 0) {
        if (available() == 0) {
            // For a memory block, require has already ensured that the window holds all n bytes.
            if (!file_) fail(what);
            // Large blocks go straight from the file to their place.
            if (n >= buffer_.size()) return read_direct(dst, n, what);
            fill(what);
        }
        // With 10 bytes left in the window, a read of 100000 copies those 10 first and then takes
        // 99990 directly.
        const size_t take = n < available() ? n : available();
        std::memcpy(dst, data_ + (offset_ - window_begin_), take);
        dst += take;
        n -= take;
        offset_ += take;
    }
}

void BinaryReader::skip(size_t n, const char* what) {
    // Checked before the addition, so offset_ + n cannot overflow.
    require(n, what);
    seek(offset_ + n, what);
}

void BinaryReader::seek(uint64_t offset, const char* what) {
    if (offset > size_) fail(what);
    // The window's end counts as inside, because the file already stands there and the next read
    // simply refills.
    const bool in_window = offset >= window_begin_ && offset <= window_begin_ + window_size_;
    offset_ = offset;
    if (!file_ || in_window) return;
    window_begin_ = offset;
    window_size_ = 0;
    if (!file_->seek(offset)) fail(what);
}

int32_t BinaryReader::i32(const char* what) {
    return static_cast<int32_t>(u32(what));
}

uint32_t BinaryReader::u32(const char* what) {
    uint8_t b[4];
    bytes(b, 4, what);
    return le32(b);
}

double BinaryReader::f64(const char* what) {
    uint8_t b[8];
    bytes(b, 8, what);
    return le_f64(b);
}

uint8_t BinaryReader::u8(const char* what) {
    uint8_t b;
    bytes(&b, 1, what);
    return b;
}

FileBool BinaryReader::boolean(const char* what) {
    return FileBool::of_byte(u8(what));
}

std::string BinaryReader::text256(const char* what) {
    uint8_t field[256];
    bytes(field, sizeof field, what);
    // All 256 bytes are consumed whatever the length byte says; a length of 5 uses field[1] to
    // field[5].
    return cp1252_to_utf8(std::string_view(reinterpret_cast<const char*>(field + 1), field[0]));
}

int32_t BinaryReader::count(size_t element_size, const char* what) {
    const int32_t n = i32(what);
    // The product is taken in 64 bits: 100 elements of 8 bytes need 800, so 799 remaining fails.
    // offset_ is already past the count, hence the - 4 below.
    if (n < 0 || static_cast<uint64_t>(n) * element_size > remaining()) {
        throw Error("\"" + name_ + "\" has an impossible count " + std::to_string(n) + " at byte " +
                    std::to_string(offset_ - 4) + " for " + what + ".");
    }
    return n;
}

}  // namespace umo
