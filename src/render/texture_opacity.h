#pragma once

#include <cstdint>

namespace umo {

// Which GL texture names hold a picture every texel of which is fully opaque
// (alpha 255), as create_texture uploaded it. An object whose every bound
// texture is such draws the same with blending and the alpha test off, since
// its fragments' alpha is exactly 1. A name not noted here (but 0, the
// default texture without a picture) is not known to be opaque.
void note_texture_upload(uint32_t name, bool opaque);
void note_texture_deleted(uint32_t name);
bool texture_known_opaque(uint32_t name);

// Whether tightly packed pixels of gl_format (GL_RGB or GL_RGBA) are all opaque.
bool pixels_opaque(int32_t width, int32_t height, uint32_t gl_format, const uint8_t* pixels);

}  // namespace umo
