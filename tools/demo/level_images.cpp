/*
 * Pairs the level's picture files with the functions that paint them and turns a painted canvas
 * into file bytes. Nothing is painted until encode_level_image() calls the entry's painter, and
 * the file's extension alone picks the format.
 */
#include "demo/level_images.h"

#include "demo/textures.h"
#include "writers/image_writers.h"

namespace umo::demo {

// Built on the first call and kept, so the returned reference stays valid for later callers.
const std::vector<LevelImage>& level_images() {
    static const std::vector<LevelImage> images = {
        {"grass.jpg", paint_grass},
        {"cobbles.jpg", paint_cobbles},
        {"stonewall.jpg", paint_stone_wall},
        {"planks.jpg", paint_planks},
        {"beams.jpg", paint_beams},
        {"banner.jpg", paint_banner},
        {"sky.jpg", paint_sky},
        {"water.jpg", paint_water},
        {"reflection.jpg", paint_reflection},
        {"caustics.jpg", paint_caustics},
        {"metal.jpg", paint_metal},
        {"chrome.jpg", paint_chrome},
        {"bronze.jpg", paint_bronze},
        {"flame.tga", paint_flame},
        {"flagstones.jpg", paint_flagstones},
        {"bricks.jpg", paint_bricks},
        {"tiles.jpg", paint_floor_tiles},
        {"lamp.jpg", paint_lamp_glass},
        {"concrete.jpg", paint_concrete},
        {"door.jpg", paint_door},
        {"cryptstone.jpg", paint_crypt_stone},
        {"marble.jpg", paint_marble},
        {"crystal.jpg", paint_crystal},
        {"grille.tga", paint_iron_grille},
    };
    return images;
}

std::string stored_texture_path(const std::string& file) {
    return "data\\Texturen\\" + file;
}

// The test for ".tga" is case-sensitive, and any other ending gives a JPEG. The flame and the
// grille are TGAs because JPEG has no alpha channel.
std::vector<uint8_t> encode_level_image(const LevelImage& image) {
    const Canvas c = image.paint();
    if (image.file.ends_with(".tga")) {
        return write_tga(c.width(), c.height(), 32, c.rgba_bottom_first());
    }
    return encode_jpeg(c);
}

}  // namespace umo::demo
