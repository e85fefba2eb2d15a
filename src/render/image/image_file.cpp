/*
 * Chooses an image decoder by the end of a path and runs it, with TGA and UMT files sharing one
 * decoder that is told the flavour.
 */
#include "render/image/image_file.h"

#include <cctype>

#include "render/image/bmp_decoder.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/tga_decoder.h"

namespace umo {

ImageKind image_kind(const std::string& path) {
    // For a shorter path size() - 4 would wrap around and substr would throw.
    if (path.size() < 4) return ImageKind::none;
    std::string ending = path.substr(path.size() - 4);
    // toupper is undefined for negative values, so the char passes through unsigned char first.
    for (char& c : ending) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ending == ".BMP") return ImageKind::bmp;
    if (ending == ".JPG") return ImageKind::jpg;
    if (ending == ".TGA") return ImageKind::tga;
    if (ending == ".UMT") return ImageKind::umt;
    return ImageKind::none;
}

DecodeResult decode_image_file(ImageKind kind, const std::string& path,
                               const std::string& shown_path) {
    switch (kind) {
        case ImageKind::bmp:
            return decode_bmp_file(path, shown_path);
        case ImageKind::jpg:
            return decode_jpg_file(path, shown_path);
        case ImageKind::tga:
            return decode_tga_file(path, shown_path, TgaFlavour::tga);
        case ImageKind::umt:
            return decode_tga_file(path, shown_path, TgaFlavour::umt);
        case ImageKind::none:
            break;
    }
    // Only ImageKind::none gets here; the empty caption tells it from a refusal.
    return {};
}

}  // namespace umo
