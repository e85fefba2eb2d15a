/*
 * Loads the two HUD fonts one after the other, each into its own texture name in world, so a
 * missing digit font does not keep the glyph font from loading.
 */
#include "render/hud_fonts.h"

#include "core/paths.h"
#include "render/texture_loader.h"
#include "scene/world.h"

namespace umo {

void load_hud_fonts(World& world, Platform& platform, const std::string& program_dir) {
    load_texture_file(platform, program_dir,
                      program_file(program_dir, "\\data\\material\\font.tga"), world.font_tex);
    load_texture_file(platform, program_dir,
                      program_file(program_dir, "\\data\\material\\font2.umt"), world.font2_tex);
}

}  // namespace umo
