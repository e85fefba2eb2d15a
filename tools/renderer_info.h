#pragma once

#include <string>

namespace umo {

// The renderer the current GL context draws with.
struct RendererInfo {
    // GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string name;
    // The software rasterizer's drawing threads running in this process
    // (LP_NUM_THREADS chooses them); 0 when it draws on the calling thread or
    // the renderer is hardware.
    int threads = 0;
};

RendererInfo current_renderer();

}  // namespace umo
