/*
 * Compresses RGB pixels in memory with libjpeg and puts the material header in front of a finished
 * stream. Compressor owns the library state and the output buffer, and encode_jpeg drives it in
 * the order libjpeg demands: settings, start, rows, finish, and only then the bytes. Library
 * errors surface as Error exceptions.
 */
#include "demo/actors/jpeg_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

// After <cstdio>: jpeglib.h needs FILE and size_t declared.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "core/error.h"

namespace umo::actors {

namespace {

// libjpeg requires that error_exit does not return, and its default one ends the process; throwing
// hands the message to the caller.
[[noreturn]] void throw_jpeg_error(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    throw Error(std::string("JPEG: ") + text);
}

void keep_quiet(j_common_ptr, int) {}

// The compressor and the buffer jpeg_mem_dest allocates (with malloc).
class Compressor {
  public:
    Compressor() {
        // The error manager must be in place before jpeg_create_compress, which may already report
        // through it.
        info_.err = jpeg_std_error(&errors_);
        errors_.error_exit = throw_jpeg_error;
        errors_.emit_message = keep_quiet;
        jpeg_create_compress(&info_);
        // The library keeps the addresses of buffer_ and size_ and fills them in later, so this
        // object must stay where it is; hence the deleted copies.
        jpeg_mem_dest(&info_, &buffer_, &size_);
    }
    ~Compressor() {
        jpeg_destroy_compress(&info_);
        // jpeg_destroy_compress does not release the output buffer.
        free(buffer_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    jpeg_compress_struct* get() { return &info_; }
    // Complete only after jpeg_finish_compress, which flushes the data and sets the final size.
    std::vector<uint8_t> bytes() const { return {buffer_, buffer_ + size_}; }

  private:
    jpeg_error_mgr errors_{};
    jpeg_compress_struct info_{};
    unsigned char* buffer_ = nullptr;
    unsigned long size_ = 0;
};

}  // namespace

std::vector<uint8_t> encode_jpeg(const std::vector<uint8_t>& rgb, int32_t width, int32_t height,
                                 int32_t quality) {
    if (width <= 0 || height <= 0 || rgb.size() != size_t(width) * size_t(height) * 3) {
        throw Error("JPEG: pixel buffer does not match " + std::to_string(width) + " x " +
                    std::to_string(height));
    }
    Compressor c;
    jpeg_compress_struct* info = c.get();
    info->image_width = static_cast<JDIMENSION>(width);
    info->image_height = static_cast<JDIMENSION>(height);
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first; the quality follows because the
    // defaults would overwrite it.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    const size_t stride = size_t(width) * 3;
    // jpeg_write_scanlines advances next_scanline, which makes it the loop counter.
    while (info->next_scanline < info->image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<uint8_t*>(rgb.data() + stride * info->next_scanline);
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return c.bytes();
}

std::vector<uint8_t> material_file(const std::vector<uint8_t>& jpeg) {
    static constexpr uint8_t kHeader[4] = {'U', 'T', 'E', 'X'};
    std::vector<uint8_t> out(sizeof kHeader + jpeg.size());
    std::copy(std::begin(kHeader), std::end(kHeader), out.begin());
    std::copy(jpeg.begin(), jpeg.end(), out.begin() + sizeof kHeader);
    return out;
}

}  // namespace umo::actors
