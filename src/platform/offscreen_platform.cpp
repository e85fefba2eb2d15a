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

void OffscreenPlatform::swap_buffers() {
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GL_SwapWindow(window);
}

}  // namespace umo
