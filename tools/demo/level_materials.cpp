/*
 * Turns a table of material names and picture files into the builder's material records.
 * add_level_materials() walks the table in order, so a row's position becomes the material's index
 * when the builder starts empty. Objects refer to materials by name, which means this has to run
 * before the first object is added. A second run on the same builder would throw on the first
 * repeated name.
 */
#include "demo/level_materials.h"

#include "demo/level_images.h"

namespace umo::demo {

namespace {

struct MaterialDef {
    const char* name;
    const char* layer1;
    const char* layer2;  // sphere-mapped reflection
    const char* layer3;  // generated coordinates
};

// A picture may appear in several rows: flagstones.jpg serves the stairs, the corridor and the
// crypt under three names. Names have to be unique, and add_flame() relies on "Flamme". A new JPEG
// row belongs above the two TGA rows.
constexpr MaterialDef kMaterials[] = {
    {"Hof.Gras", "grass.jpg", nullptr, nullptr},
    {"Hof.Weg", "cobbles.jpg", nullptr, nullptr},
    {"Hof.Mauer", "stonewall.jpg", nullptr, nullptr},
    {"Hof.Holz", "planks.jpg", nullptr, nullptr},
    {"Hof.Banner", "banner.jpg", nullptr, nullptr},
    {"Hof.Himmel", "sky.jpg", nullptr, nullptr},
    {"Hof.Wasser", "water.jpg", "reflection.jpg", "caustics.jpg"},
    {"Hof.Kugel", "chrome.jpg", "reflection.jpg", nullptr},
    {"Hof.Glocke", "bronze.jpg", nullptr, nullptr},
    {"Treppe.Boden", "flagstones.jpg", nullptr, nullptr},
    {"Treppe.Mauer", "stonewall.jpg", nullptr, nullptr},
    {"Treppe.Decke", "beams.jpg", nullptr, nullptr},
    {"Halle.Boden", "tiles.jpg", nullptr, nullptr},
    {"Halle.Mauer", "bricks.jpg", nullptr, nullptr},
    {"Halle.Decke", "beams.jpg", nullptr, nullptr},
    {"Halle.Stein", "stonewall.jpg", nullptr, nullptr},
    {"Halle.Holz", "planks.jpg", nullptr, nullptr},
    {"Halle.Metall", "metal.jpg", nullptr, nullptr},
    {"Halle.Lampe", "lamp.jpg", nullptr, nullptr},
    {"Gang.Boden", "flagstones.jpg", nullptr, nullptr},
    {"Gang.Beton", "concrete.jpg", nullptr, nullptr},
    {"Gang.Tuer", "door.jpg", nullptr, nullptr},
    {"Krypta.Boden", "flagstones.jpg", nullptr, nullptr},
    {"Krypta.Stein", "cryptstone.jpg", nullptr, nullptr},
    {"Krypta.Marmor", "marble.jpg", nullptr, nullptr},
    {"Krypta.Metall", "metal.jpg", nullptr, nullptr},
    {"Kammer.Boden", "tiles.jpg", nullptr, nullptr},
    {"Kammer.Marmor", "marble.jpg", nullptr, nullptr},
    {"Kammer.Stein", "cryptstone.jpg", nullptr, nullptr},
    {"Kammer.Kristall", "crystal.jpg", nullptr, nullptr},
    {"Gitter", "grille.tga", nullptr, nullptr},
    {"Flamme", "flame.tga", nullptr, nullptr},
};

// The builder reads "x" as a layer that is not there. "Hof.Kugel" thus gets its first two layers
// and has bump off.
std::string path_or_none(const char* file) {
    return file ? stored_texture_path(file) : "x";
}

}  // namespace

void add_level_materials(LevelBuilder& b) {
    for (const MaterialDef& m : kMaterials) {
        b.add_material(m.name, path_or_none(m.layer1), path_or_none(m.layer2),
                       path_or_none(m.layer3));
    }
}

}  // namespace umo::demo
