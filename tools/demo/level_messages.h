#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace umo::demo {

// The lines of messages.txt by their number (the first line is 1). They use
// only characters the HUD's glyph font draws.
enum Message : int32_t {
    kWelcome = 1,
    kControls,
    kBell,
    kLedge,
    kHallWakes,
    kGateOpens,
    kAltar,
    kCrystalWakes,
};

const std::vector<std::string>& level_messages();

// messages.txt: one line each, ending in "\r\n" as the editor writes it.
std::string messages_file_text();

}  // namespace umo::demo
