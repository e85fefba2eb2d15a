#include "tools/renderer_info.h"

#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace umo {

namespace {

// llvmpipe names its rasterizer threads "llvmpipe-N": counting them is what
// it runs, whatever its own default (the processors it may use) was.
int rasterizer_threads() {
    std::error_code ec;
    int n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("llvmpipe-", 0) == 0) ++n;
    }
    return n;
}

}  // namespace

RendererInfo current_renderer() {
    RendererInfo info;
    if (const GLubyte* name = glGetString(GL_RENDERER)) {
        info.name = reinterpret_cast<const char*>(name);
    }
    info.threads = rasterizer_threads();
    return info;
}

}  // namespace umo
