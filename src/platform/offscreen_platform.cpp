#include "platform/offscreen_platform.h"

#include <SDL2/SDL.h>

namespace umo {

namespace {

// The driver is chosen by name before SDL starts; the SDL platform accepts
// the offscreen driver only when it was asked for.
SdlOptions offscreen_options(int32_t width, int32_t height) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlOptions options;
    options.width = width;
    options.height = height;
    return options;
}

}  // namespace

OffscreenPlatform::OffscreenPlatform(int32_t width, int32_t height)
    : SdlPlatform(offscreen_options(width, height)) {}

// The offscreen surface is a pixel buffer, whose swap does nothing: without
// a finish the software rasterizer queues frame after frame (memory grows by
// megabytes a frame) and a frame's time would be only that of queueing it.
// Finishing makes the swap end the frame as a window's does.
void OffscreenPlatform::swap_buffers() {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    if (window == nullptr) return;
    SDL_GL_SwapWindow(window);
    if (finish_ == nullptr) finish_ = SDL_GL_GetProcAddress("glFinish");
    if (finish_ != nullptr) reinterpret_cast<void (*)()>(finish_)();
}

}  // namespace umo
