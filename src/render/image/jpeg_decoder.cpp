#include "render/image/jpeg_decoder.h"

#include <jpeglib.h>

#include <cstdio>

#include "core/error.h"
#include "core/file_io.h"

namespace umo {

namespace {

// libjpeg must never exit the program: its fatal errors leave by exception
// (libjpeg is built with unwind tables), its warnings are not printed.
[[noreturn]] void throw_jpeg_error(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    throw Error(std::string("JPEG: ") + text);
}

void keep_quiet(j_common_ptr, int) {}

// A real progressive stream has about ten scans; thousands of empty ones make
// a small file cost seconds of decoding, so they end it early.
void limit_scans(j_common_ptr cinfo) {
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        throw Error("JPEG: more than " + std::to_string(kMaxJpegScans) + " scans");
    }
}

class Decompressor {
  public:
    Decompressor() {
        info_.err = jpeg_std_error(&errors_);
        errors_.error_exit = throw_jpeg_error;
        errors_.emit_message = keep_quiet;
        jpeg_create_decompress(&info_);
        progress_.progress_monitor = limit_scans;
        info_.progress = &progress_;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct* operator->() { return &info_; }
    jpeg_decompress_struct* get() { return &info_; }

  private:
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    jpeg_decompress_struct info_{};
};

}  // namespace

DecodedImage decode_jpeg(std::span<const uint8_t> data) {
    Decompressor d;
    jpeg_mem_src(d.get(), data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(d.get(), TRUE);
    // libjpeg-turbo writes the fourth byte as 255: the alpha of a decoded picture.
    d->out_color_space = JCS_EXT_RGBA;
    d->scale_num = 1;
    d->scale_denom = 1;
    if (int64_t{d->image_width} * d->image_height > kMaxJpegPixels) {
        throw Error("JPEG: picture of " + std::to_string(d->image_width) + " x " +
                    std::to_string(d->image_height) + " pixels is too large");
    }
    jpeg_start_decompress(d.get());

    DecodedImage image;
    image.width = static_cast<int32_t>(d->output_width);
    image.height = static_cast<int32_t>(d->output_height);
    image.channels = 4;
    const size_t stride = size_t{d->output_width} * 4;
    image.pixels.resize(stride * d->output_height);
    constexpr int kBatch = 8;
    JSAMPROW rows[kBatch];
    while (d->output_scanline < d->output_height) {
        const JDIMENSION first = d->output_scanline;
        const JDIMENSION left = d->output_height - first;
        const int batch = left < kBatch ? static_cast<int>(left) : kBatch;
        // The picture's top row goes last: rows are stored bottom row first.
        for (int i = 0; i < batch; ++i) {
            rows[i] = image.pixels.data() +
                      stride * (d->output_height - 1 - first - static_cast<JDIMENSION>(i));
        }
        jpeg_read_scanlines(d.get(), rows, static_cast<JDIMENSION>(batch));
    }
    return image;
}

DecodeResult decode_jpg_file(const std::string& path, const std::string& shown_path) {
    try {
        return DecodeResult::decoded(decode_jpeg(read_file_bytes(path)));
    } catch (const Error&) {
        return DecodeResult::refused("BMP Unit", "Couldn't load JPG - \"" + shown_path + "\"");
    }
}

}  // namespace umo
