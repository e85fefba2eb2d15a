/*
 * Creates GL textures from pixels in memory, picture files and material files. Every upload ends
 * in the four-argument create_texture, which also notes whether the pixels are opaque. A GL
 * context has to be current, and the new texture stays bound on the active unit.
 */
#include "render/texture_loader.h"

#include <GL/gl.h>

#include "core/paths.h"
#include "platform/platform.h"
#include "render/image/image_file.h"
#include "render/image/material_file.h"
#include "render/texture_opacity.h"

namespace umo {

uint32_t create_texture(int32_t width, int32_t height, uint32_t gl_format, const uint8_t* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // This mode belongs to the active texture unit, not to the texture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Only level 0 is uploaded; GL's default minifying filter would need mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Rows are packed without padding: an RGB row 3 pixels wide has 9 bytes, where an alignment of
    // 4 would read 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<uint16_t>(width),
                 static_cast<uint16_t>(height), 0, gl_format, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    note_texture_upload(name, pixels_opaque(width, height, gl_format, pixels));
    return name;
}

uint32_t create_texture(const DecodedImage& image) {
    // Any channel count but 4 is read as RGB.
    return create_texture(image.width, image.height, image.channels == 4 ? GL_RGBA : GL_RGB,
                          image.pixels.data());
}

uint32_t create_rgba_texture(int32_t width, int32_t height, const uint8_t* pixels) {
    return create_texture(width, height, GL_RGBA, pixels);
}

void bitmap_to_texture(const DecodedImage& picture, uint32_t& name) {
    name = create_texture(picture);
}

void load_texture_file(Platform& platform, const std::string& program_dir,
                       const std::string& stored_path, uint32_t& slot) {
    const ImageKind kind = image_kind(stored_path);
    // An unknown kind leaves slot as it was, without a message; a failed decode also leaves it but
    // shows one.
    if (kind == ImageKind::none) return;
    const DecodeResult result =
        decode_image_file(kind, resolve_stored_path(program_dir, stored_path), stored_path);
    if (result.image) {
        slot = create_texture(*result.image);
    } else {
        platform.message_box(result.message.caption, result.message.text);
    }
}

void load_material_texture(Platform& /*platform*/, const std::string& program_dir,
                           const std::string& stored_path, uint32_t& slot) {
    slot = create_texture(
        decode_material_file(resolve_stored_path(program_dir, stored_path), stored_path));
}

}  // namespace umo
