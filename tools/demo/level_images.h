#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/canvas.h"

namespace umo::demo {

// A picture of the level: its file under data/Texturen and its painter.
struct LevelImage {
    std::string file;
    Canvas (*paint)();
};

const std::vector<LevelImage>& level_images();

// The path a material stores for a picture, as a level editor writes it.
std::string stored_texture_path(const std::string& file);

// The picture's file bytes: a JPEG for .jpg, a 32-bit TGA (with its alpha
// channel) for .tga.
std::vector<uint8_t> encode_level_image(const LevelImage& image);

}  // namespace umo::demo
