#include "demo/level_pieces.h"
#include "demo/level_plan.h"
#include "demo/props.h"
#include "demo/rooms.h"
#include "demo/vec.h"

namespace umo::demo {

namespace {

constexpr int32_t kSector = 0;
constexpr double kWallTop = 3.0;
constexpr double kWallRepeat = 3.0;

void add_enclosure(LevelBuilder& b) {
    add_floor(b, "Hof.Weg", kSector, "Hof.Weg", -4, -1.2, 20, 1.2, 0, 2.0);
    add_floor(b, "Hof.Rasen.Nord", kSector, "Hof.Gras", -4, 1.2, 20, 9, 0, 3.0);
    add_floor(b, "Hof.Rasen.Sued", kSector, "Hof.Gras", -4, -9, 20, -1.2, 0, 3.0);
    add_solid(b, "Hof.Mauer.Ost", kSector, "Hof.Mauer", {{20, 0, -9}, {20.6, kWallTop, 9}},
              kWallRepeat);
    add_solid(b, "Hof.Mauer.Nord", kSector, "Hof.Mauer", {{-4.6, 0, 9}, {20.6, kWallTop, 9.6}},
              kWallRepeat);
    // Two windows with iron grilles look out over the fields.
    add_wall(b, "Hof.Mauer.Sued", kSector, "Hof.Mauer", {{-4.6, 0, -9.6}, {20.6, kWallTop, -9}},
             true, {{4, 6, 0.9, 2.2}, {12, 14, 0.9, 2.2}}, kWallRepeat);
    // The archway into the stairway.
    add_wall(b, "Hof.Mauer.West", kSector, "Hof.Mauer", {{-4.6, 0, -9}, {-4, kWallTop, 9}}, false,
             {{-1.2, 1.2, 0, 2.4}}, kWallRepeat);
}

void add_grilles(LevelBuilder& b) {
    ObjectFlags two_sided;
    two_sided.culling = true;
    int32_t n = 0;
    for (const double x0 : {4.0, 12.0}) {
        Mesh m;
        // The picture once over the window: s across, t upwards.
        add_grid(m, {x0, 0.9, -9.3}, {2, 0, 0}, {0, 1.3, 0}, 1.0,
                 {{0.5, 0, 0}, {0, 1 / 1.3, 0}, -x0 * 0.5, -0.9 / 1.3});
        add_shape(b, "Hof.Gitter." + std::to_string(++n), kUnstreamedSector, "Gitter", std::move(m),
                  {x0 + 1, 0.9, -9.3}, two_sided);
    }
}

void add_pool(LevelBuilder& b) {
    // A rim 0.5 high: too high a step to climb, low enough to look over.
    const double y = 0.5;
    add_block(b, "Becken.Rand.Nord", kSector, "Hof.Mauer", {{5.5, 0, 7.6}, {10.5, y, 8}}, 1.5);
    add_block(b, "Becken.Rand.Sued", kSector, "Hof.Mauer", {{5.5, 0, 3}, {10.5, y, 3.4}}, 1.5);
    add_block(b, "Becken.Rand.West", kSector, "Hof.Mauer", {{5.5, 0, 3.4}, {5.9, y, 7.6}}, 1.5);
    add_block(b, "Becken.Rand.Ost", kSector, "Hof.Mauer", {{10.1, 0, 3.4}, {10.5, y, 7.6}}, 1.5);
    Mesh water;
    add_grid(water, {5.9, 0.32, 7.6}, {4.2, 0, 0}, {0, 0, -4.2}, 0.7, {{0.4, 0, 0}, {0, 0, -0.4}});
    add_shape(b, "Becken.Wasser", kSector, "Hof.Wasser", std::move(water), {8, 0.32, 5.5}, {});
    add_block(b, "Becken.Sockel", kSector, "Hof.Mauer", {{7.65, 0, 5.15}, {8.35, 1.1, 5.85}}, 1.5);
    Mesh orb;
    add_sphere(orb, {8, 1.55, 5.5}, 0.45, 12, 20);
    // Smooth and lit: the sphere map of its second layer follows the normals,
    // which only a lit object sends.
    ObjectFlags smooth;
    smooth.solid = false;
    add_shape(b, "Becken.Kugel", kSector, "Hof.Kugel", std::move(orb), {8, 1.55, 5.5}, smooth);
}

void add_banner(LevelBuilder& b) {
    add_solid(b, "Banner.Mast", kSector, "Hof.Holz", {{13.94, 0, -6.06}, {14.06, 3.2, -5.94}}, 1.0);
    add_decor(b, "Banner.Stange", kSector, "Hof.Holz", {{13.96, 2.86, -7.45}, {14.04, 2.94, -5.94}},
              1.0);
    const realo top{14, 2.86, -6.75};
    Mesh cloth = banner_mesh(0);
    cloth.translate(top);
    ObjectFlags flags;
    flags.culling = true;  // seen from both sides
    flags.solid = false;   // smooth: its vertex normals follow the folds
    flags.listed = false;  // its mesh animation must reach the renderer
    add_shape(b, "Banner", kSector, "Hof.Banner", std::move(cloth), top, flags);
}

void add_torch(LevelBuilder& b) {
    const realo at = plan::kTorchLight;
    add_decor(b, "Fackel.Halter", kSector, "Hof.Holz",
              {{at.x - 0.04, 1.85, -9}, {at.x + 0.04, 1.95, at.z + 0.05}}, 0.5);
    add_flame(b, "Fackel.Flamme", {at.x, 1.93, at.z}, 0.45, 0.24);
}

void add_crates_and_sign(LevelBuilder& b) {
    add_solid(b, "Hof.Kiste.1", kSector, "Hof.Holz", {{15, 0, 7.6}, {15.9, 0.9, 8.5}}, 0.9);
    add_solid(b, "Hof.Kiste.2", kSector, "Hof.Holz", {{16.1, 0, 7.8}, {16.9, 0.8, 8.6}}, 0.8);
    add_solid(b, "Hof.Kiste.3", kSector, "Hof.Holz", {{15.2, 0.9, 7.7}, {15.9, 1.6, 8.4}}, 0.7);
    // The sign by the path: the script shows the controls near its post.
    add_solid(b, "Schild", kSector, "Hof.Holz", {{16.95, 0, -2.25}, {17.05, 1.7, -2.15}}, 1.0);
    add_decor(b, "Schild.Tafel", kSector, "Hof.Holz", {{16.9, 1.05, -2.8}, {17.0, 1.65, -1.6}},
              1.2);
}

void add_bell(LevelBuilder& b) {
    add_solid(b, "Glocke.Pfosten.1", kSector, "Hof.Holz", {{0.53, 0, 5.43}, {0.67, 2.85, 5.57}},
              1.0);
    add_solid(b, "Glocke.Pfosten.2", kSector, "Hof.Holz", {{2.33, 0, 5.43}, {2.47, 2.85, 5.57}},
              1.0);
    add_decor(b, "Glocke.Balken", kSector, "Hof.Holz", {{0.4, 2.85, 5.42}, {2.6, 3.0, 5.58}}, 1.0);
    const realo hang{1.5, 2.85, 5.5};
    Mesh bell = bell_mesh();
    bell.translate(hang);
    ObjectFlags flags;
    flags.culling = true;  // open at the bottom: its inside shows
    flags.solid = false;
    add_shape(b, "Glocke", kSector, "Hof.Glocke", std::move(bell), hang, flags);
}

// The sky and the fields outside the walls, unlit and far enough for the fog
// to soften them.
void add_surroundings(LevelBuilder& b) {
    ObjectFlags sky;
    sky.light = false;
    Mesh dome;
    // Low enough that the clouds overhead stay clear of the fog; the sides
    // are far and fade into it.
    add_inner_box(dome, {-80, -3, -45}, {40, 11, 45}, 18.0, 20.0);
    add_shape(b, "Himmel", kSector, "Hof.Himmel", std::move(dome), {-20, -3, 0}, sky);
    Mesh fields;
    add_grid(fields, {-80, -0.03, 45}, {120, 0, 0}, {0, 0, -90}, 10.0,
             {{1 / 3.0, 0, 0}, {0, 0, -1 / 3.0}});
    add_shape(b, "Felder", kSector, "Hof.Gras", std::move(fields), {-20, -0.03, 0}, {});
}

}  // namespace

void build_courtyard(LevelBuilder& b) {
    add_enclosure(b);
    add_grilles(b);
    add_pool(b);
    add_banner(b);
    add_torch(b);
    add_crates_and_sign(b);
    add_bell(b);
    add_surroundings(b);
}

}  // namespace umo::demo
