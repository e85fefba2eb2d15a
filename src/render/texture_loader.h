#pragma once

#include <cstdint>
#include <string>

#include "render/image/image.h"

namespace umo {

class Platform;

// Loads the image at a path as stored in the level (resolved under the
// program's directory) into slot, choosing the loader by the path's ending.
// A refused file shows the loader's message box naming the stored path and
// leaves slot unchanged; an ending no loader reads does nothing at all.
void load_texture_file(Platform& platform, const std::string& program_dir,
                       const std::string& stored_path, uint32_t& slot);

// Loads a material file (.utex) into slot. It shows no message: a missing
// file or a stream that does not decode fails with an error. The platform is
// taken for symmetry with load_texture_file.
void load_material_texture(Platform& platform, const std::string& program_dir,
                           const std::string& stored_path, uint32_t& slot);

// A new GL texture on the active unit from tightly packed rows, bottom row
// first; gl_format is GL_RGB or GL_RGBA, the texture is always RGBA, linear,
// without mipmaps, repeating, modulating. The pixels stay the caller's.
uint32_t create_texture(int32_t width, int32_t height, uint32_t gl_format, const uint8_t* pixels);

// A texture from a decoded picture of any channel count.
uint32_t create_texture(const DecodedImage& image);

// A texture from R, G, B, A rows, for callers that hold no GL names.
uint32_t create_rgba_texture(int32_t width, int32_t height, const uint8_t* pixels);

// A texture from a decoded JPEG picture (R, G, B, 255 rows, bottom row first).
void bitmap_to_texture(const DecodedImage& picture, uint32_t& name);

}  // namespace umo
