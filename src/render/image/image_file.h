#pragma once

#include <string>

#include "render/image/image.h"

namespace umo {

// The image loaders, chosen by the last four characters of a path in any
// letter case: ".BMP", ".JPG", ".TGA", ".UMT". Anything else (".jpeg"
// included) is no image the loader reads.
enum class ImageKind { none, bmp, jpg, tga, umt };

ImageKind image_kind(const std::string& path);

// Decodes the file at path with the loader of kind; messages name shown_path.
// For ImageKind::none the result holds neither a picture nor a message.
DecodeResult decode_image_file(ImageKind kind, const std::string& path,
                               const std::string& shown_path);

}  // namespace umo
