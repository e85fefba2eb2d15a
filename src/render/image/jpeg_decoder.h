#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "render/image/image.h"

namespace umo {

// Decodes a JPEG stream at full size into R, G, B, 255 rows, bottom row
// first. Warnings stay quiet: a truncated stream comes back as libjpeg
// decoded it. A stream libjpeg rejects, or one whose picture would exceed
// kMaxJpegPixels or holding more than kMaxJpegScans scans, fails with an error carrying the reason.
DecodedImage decode_jpeg(std::span<const uint8_t> data);

// A bound on the decoded size: a few bytes of header can claim a picture of
// gigabytes, and a truncated stream still decodes to its full size.
inline constexpr int64_t kMaxJpegPixels = int64_t{8192} * 8192;

// A bound on the work: each scan of a progressive stream passes over the
// whole picture, however few bytes it takes.
inline constexpr int kMaxJpegScans = 100;

// Reads and decodes a .jpg file; any failure gives the JPEG loader's message.
DecodeResult decode_jpg_file(const std::string& path, const std::string& shown_path);

}  // namespace umo
