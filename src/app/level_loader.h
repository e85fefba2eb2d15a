#pragma once

#include <cstdint>
#include <string>

#include "render/loading_screen.h"
#include "scene/game_sections.h"

namespace umo {

class AudioDevice;
class Platform;
struct World;

// Loads the game file into the world at start-up.
struct GameFile;

class LevelLoader {
  public:
    LevelLoader(World& world, Platform& platform, AudioDevice& audio, std::string program_dir,
                LoadingProgress progress = {});

    // Reads the game file into the world, loads its images and sounds, and
    // with a texture pack ends with buildtextures. Returns the highest sector
    // of the level's objects, which only the streaming reads.
    int32_t loadit(const std::string& filename);

  private:
    void show_progress(const std::string& text, int32_t wait_ms);
    // Moves one section of the file into the world, with its images, sounds
    // and loading text.
    void take_section(GameSection section, GameFile& g);

    World& world_;
    Platform& platform_;
    AudioDevice& audio_;
    std::string program_dir_;
    LoadingProgress progress_;
};

}  // namespace umo
