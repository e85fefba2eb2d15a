#include "common/demo_game_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "demo/actors/demo_actors.h"
#include "demo/demo_level.h"

namespace umo::fuzz {

namespace {

std::string write_demo_game_dir() {
    const auto path =
        std::filesystem::temp_directory_path() / ("umo-fuzz-demo-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
    demo::write_demo_level(path.string());
    write_demo_actors(path.string());
    std::filesystem::remove(path / "textures.ums");
    return path.string();
}

void remove_demo_game_dir() {
    std::error_code ec;
    std::filesystem::remove_all(demo_game_dir(), ec);
}

}  // namespace

const std::string& demo_game_dir() {
    static const std::string dir = write_demo_game_dir();
    // Registered once the path is complete, so the removal runs before the
    // path is destroyed.
    [[maybe_unused]] static const int removal = std::atexit(remove_demo_game_dir);
    return dir;
}

}  // namespace umo::fuzz
