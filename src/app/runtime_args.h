#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_options.h"

namespace umo {

extern const char* const kRuntimeUsage;

// What the player may choose. Each default is the program as it is without
// options: full screen on display 0, the mouse, keys and HUD as they were,
// the pointer held while the window is unfocused, the level's own start.
struct RuntimeOptions {
    // A normal window of this size; 0 x 0 is the borderless full screen.
    int32_t window_w = 0, window_h = 0;
    // The display the window opens on; the platform refuses one it lacks.
    int32_t display = 0;
    InputOptions input;
    // Unfocused, the window lets go of the pointer and reads no mouse.
    bool release_on_focus_loss = false;
    // The HUD drawn this many times larger.
    int32_t hud_scale = 1;
    // The player's eye and look angles (yaw, pitch) at the start.
    std::optional<std::array<double, 3>> at;
    std::optional<std::array<double, 2>> look;
    // Load the level again, in place, whenever its files are replaced.
    bool watch = false;
};

// What the program's command line asks for: the game directory to play with
// its options, or the usage (asked for, or with what is wrong).
struct RuntimeArgs {
    // Absolute: the loaders join stored paths to it, and so does the texture thread.
    std::string game_dir;
    RuntimeOptions options;
    bool help = false;
    bool version = false;
    std::string problem;
};

// args without the program's name. No positional argument plays the level
// beside the program (program_dir); one names the game directory. Settings
// come from --settings FILE, or else from default_settings when that file
// exists (empty: none); the command line wins over them.
RuntimeArgs parse_runtime_args(const std::vector<std::string>& args, const std::string& program_dir,
                               const std::string& default_settings = "");

// $XDG_CONFIG_HOME/umo-runtime/settings, or ~/.config/umo-runtime/settings
// when XDG_CONFIG_HOME is unset or not absolute; empty without a home.
std::string default_settings_path();

}  // namespace umo
