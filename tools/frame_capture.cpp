/*
 * Copies the back buffer's pixels into memory through OpenGL.
 */
#include "tools/frame_capture.h"

#include <GL/gl.h>

namespace umo {

std::vector<uint8_t> read_back_buffer_rgb(int32_t width, int32_t height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // The default alignment of 4 pads rows: width 5 would take 16 bytes, not 15.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

}  // namespace umo
