#include "render/texture_opacity.h"

#include <GL/gl.h>

#include <cstddef>
#include <vector>

namespace umo {

namespace {

// By name; drivers hand out small consecutive names. Names beyond this are
// never known (their objects draw as blended ones).
constexpr uint32_t kMaxNoted = 1u << 22;

// GL's texture names belong to the one context the program draws with: a
// table beside them, as they are.
std::vector<uint8_t>& opaque_names() {
    static std::vector<uint8_t> names;
    return names;
}

}  // namespace

void note_texture_upload(uint32_t name, bool opaque) {
    if (name == 0 || name >= kMaxNoted) return;
    std::vector<uint8_t>& names = opaque_names();
    if (names.size() <= name) names.resize(size_t{name} + 1, 0);
    names[name] = opaque ? 1 : 0;
}

void note_texture_deleted(uint32_t name) {
    std::vector<uint8_t>& names = opaque_names();
    if (name < names.size()) names[name] = 0;
}

bool texture_known_opaque(uint32_t name) {
    // Name 0 is the default texture, which the program never gives a picture:
    // a unit bound to it samples nothing and leaves the alpha as it is (a set
    // whose picture has not been streamed in yet).
    if (name == 0) return true;
    const std::vector<uint8_t>& names = opaque_names();
    return name < names.size() && names[name] != 0;
}

bool pixels_opaque(int32_t width, int32_t height, uint32_t gl_format, const uint8_t* pixels) {
    if (gl_format == GL_RGB) return true;
    if (gl_format != GL_RGBA || pixels == nullptr || width <= 0 || height <= 0) return false;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i) {
        if (pixels[i * 4 + 3] != 255) return false;
    }
    return true;
}

}  // namespace umo
