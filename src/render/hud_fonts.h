#pragma once

#include <string>

namespace umo {

class Platform;
struct World;

// Loads the digit font into font_tex and the glyph font into font2_tex from
// their own files under the program's directory; a missing one shows the
// loader's message and keeps the name 0.
void load_hud_fonts(World& world, Platform& platform, const std::string& program_dir);

}  // namespace umo
