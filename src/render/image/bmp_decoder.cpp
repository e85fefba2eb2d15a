/*
 * Decodes a BMP in two stages. read_layout checks the headers and works out where the palette and
 * rows lie, or returns a refusal; convert_rows then copies the pixels without checking row bounds
 * again, so it relies on those checks. A file that cannot be read and one in an unsupported format
 * both come back as a refused result under the same caption.
 */
#include "render/image/bmp_decoder.h"

#include <cstdlib>
#include <variant>

#include "core/error.h"
#include "core/file_io.h"
#include "core/little_endian.h"

namespace umo {

namespace {

constexpr const char* kCaption = "BMP Unit";
constexpr size_t kHeadersSize = 54;  // file header and the 40-byte info header
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitfields = 3;

DecodeResult refuse_data() {
    return DecodeResult::refused(kCaption, "Error reading bitmap data");
}

// Positions are byte offsets from the start of the file. rows is never negative, as the sign of
// the height goes into top_down.
struct BmpLayout {
    int32_t width = 0;
    int32_t rows = 0;
    bool top_down = false;
    uint16_t bpp = 0;
    size_t palette_begin = 0;
    size_t palette_entries = 0;
    size_t pixel_begin = 0;
    size_t stride = 0;
};

// 32-bit images with explicit masks are read only when the masks say B, G, R, X.
bool standard_masks(std::span<const uint8_t> file) {
    // The size is tested first because the masks lie beyond the 54 bytes that read_layout has made
    // sure of.
    return file.size() >= kHeadersSize + 12 && le32_at(file, 54) == 0x00FF0000u &&
           le32_at(file, 58) == 0x0000FF00u && le32_at(file, 62) == 0x000000FFu;
}

bool supported_encoding(std::span<const uint8_t> file, uint16_t bpp, uint32_t compression) {
    if (compression == kUncompressed) return bpp == 8 || bpp == 24 || bpp == 32;
    return compression == kBitfields && bpp == 32 && standard_masks(file);
}

// The B, G, R bytes of pixel x of a row; palette indices outside the
// palette give black.
const uint8_t* pixel_bgr(std::span<const uint8_t> file, const BmpLayout& l, const uint8_t* row,
                         int32_t x) {
    // Static, so that the returned pointer stays valid after the call.
    static constexpr uint8_t kBlack[3] = {0, 0, 0};
    if (l.bpp != 8) return row + static_cast<size_t>(x) * (l.bpp / 8);
    const size_t index = row[x];
    // Palette entries are four bytes apart, and the caller reads the first three.
    return index < l.palette_entries ? file.data() + l.palette_begin + index * 4 : kBlack;
}

// Where everything lies, or the refusal of a file that cannot be read.
std::variant<BmpLayout, DecodeResult> read_layout(std::span<const uint8_t> file) {
    if (file.size() < kHeadersSize) return refuse_data();
    const uint32_t data_offset = le32_at(file, 10);
    const uint32_t info_size = le32_at(file, 14);
    const auto width = static_cast<int32_t>(le32_at(file, 18));
    const auto height = static_cast<int32_t>(le32_at(file, 22));
    const uint16_t bpp = le16_at(file, 28);
    const uint32_t compression = le32_at(file, 30);
    const uint32_t colours_used = le32_at(file, 46);

    // Widened to 64 bits first, since the magnitude of the lowest 32-bit height does not fit in 32
    // bits.
    const int64_t rows = std::llabs(static_cast<int64_t>(height));
    if (info_size < 40 || width < 0 || width > kMaxTextureSide || rows > kMaxTextureSide ||
        !supported_encoding(file, bpp, compression)) {
        return refuse_data();
    }
    BmpLayout l;
    l.width = width;
    l.rows = static_cast<int32_t>(rows);
    l.top_down = height < 0;
    l.bpp = bpp;
    // A 40-byte header with explicit masks keeps them between header and palette.
    const uint64_t masks = compression == kBitfields && info_size == 40 ? 12 : 0;
    // After a 40-byte header the palette begins at 54, or at 66 when the masks lie between.
    l.palette_begin = 14 + static_cast<size_t>(info_size) + masks;
    // A count of 0 means the full 256 colours at 8 bits. Other depths keep their count, so a
    // palette they carry is still stepped over.
    l.palette_entries = bpp == 8 && colours_used == 0 ? 256 : colours_used;
    // Computed in 64 bits, because a huge colour count times 4 would wrap in 32 and pass the check
    // below.
    const uint64_t palette_end = l.palette_begin + uint64_t{l.palette_entries} * 4;
    if (palette_end > file.size()) return DecodeResult::refused(kCaption, "Error reading palette");
    // Writers that leave the data offset empty put the pixels after the palette.
    l.pixel_begin = data_offset >= palette_end ? data_offset : static_cast<size_t>(palette_end);
    // Rounds the row up to whole 4-byte units: 5 pixels of 24 bits are 120 bits, which gives a
    // stride of 16 for 15 bytes of pixels.
    l.stride = (static_cast<size_t>(width) * bpp + 31) / 32 * 4;
    const size_t row_bytes = (static_cast<size_t>(width) * bpp + 7) / 8;
    // The last row may lack its padding, so it counts with its pixel bytes only: three such rows
    // need 2 * 16 + 15 = 47 bytes.
    const uint64_t needed =
        l.rows == 0 ? 0 : uint64_t{l.stride} * static_cast<uint64_t>(l.rows - 1) + row_bytes;
    if (uint64_t{l.pixel_begin} + needed > file.size()) return refuse_data();
    return l;
}

DecodedImage convert_rows(std::span<const uint8_t> file, const BmpLayout& l) {
    DecodedImage image;
    image.width = l.width;
    image.height = l.rows;
    image.channels = 3;
    image.pixels.resize(static_cast<size_t>(l.width) * static_cast<size_t>(l.rows) * 3);
    for (int32_t r = 0; r < l.rows; ++r) {
        // The result starts with the bottom row, so for a top-down file of 4 rows r = 0 reads file
        // row 3.
        const int32_t file_row = l.top_down ? l.rows - 1 - r : r;
        const uint8_t* src = file.data() + l.pixel_begin + l.stride * static_cast<size_t>(file_row);
        uint8_t* dst =
            image.pixels.data() + static_cast<size_t>(r) * static_cast<size_t>(l.width) * 3;
        for (int32_t x = 0; x < l.width; ++x, dst += 3) {
            const uint8_t* bgr = pixel_bgr(file, l, src, x);
            // The file holds blue, green, red; the picture gets red first.
            dst[0] = bgr[2];
            dst[1] = bgr[1];
            dst[2] = bgr[0];
        }
    }
    return image;
}

}  // namespace

DecodeResult decode_bmp(std::span<const uint8_t> file) {
    std::variant<BmpLayout, DecodeResult> layout = read_layout(file);
    if (auto* refusal = std::get_if<DecodeResult>(&layout)) return std::move(*refusal);
    return DecodeResult::decoded(convert_rows(file, std::get<BmpLayout>(layout)));
}

DecodeResult decode_bmp_file(const std::string& path, const std::string& shown_path) {
    std::vector<uint8_t> bytes;
    // The reader's own error text is dropped; the refusal names shown_path instead.
    try {
        bytes = read_file_bytes(path);
    } catch (const Error&) {
        return DecodeResult::refused(kCaption, "Error opening " + shown_path);
    }
    return decode_bmp(bytes);
}

}  // namespace umo
