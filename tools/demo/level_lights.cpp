/*
 * Fills the game file with the level's lights, fog volumes and line figures, at places taken
 * mostly from the level plan. Lights go through the builder, which gives them names; fog and lines
 * are appended straight to the game file and can't be looked up. The animations find "Halle.Spot",
 * "Fackel", "Kammer.Kristall" and "Uhr" by name, so add_level_lights() has to run before them, and
 * a renamed light makes their lookup throw.
 */
#include "demo/level_lights.h"

#include "demo/level_plan.h"

namespace umo::demo {

namespace {

// pos holds the place and then the direction, here straight down. The caller sets the spot fields
// or another sektion on the returned copy before adding it.
TLicht make_light(const std::string& name, realo at, Color4 colour) {
    TLicht l;
    l.name = name;
    l.sektion = 0;
    l.enabled = true;
    l.pos = {at.x, at.y, at.z, 0, -1, 0};
    l.color = colour;
    return l;
}

std::unique_ptr<TFogger> make_fog(LevelBuilder& b, realo at, Color4 ambient, Color4 fog,
                                  int32_t start, int32_t end) {
    auto f = std::make_unique<TFogger>(b.random());
    f->pos = {at.x, at.y, at.z};
    f->color = ambient;
    f->fogcol = fog;
    f->start = start;
    f->ende = end;
    return f;
}

// Threads from a corner out along the ceiling and the two walls, with rings
// across them.
void add_cobweb(TLine& web, realo corner, double dx, double dz) {
    // Indices count from the points already there, so several webs can share one TLine. A web adds
    // 19 points (the corner and three rings of 6), so the second one here starts at 19.
    const auto first = static_cast<int32_t>(web.punkte.size());
    web.punkte.push_back(corner);
    // Neighbouring ends follow one another, from the ceiling round to the walls, because the rings
    // join consecutive entries. The signs of dx and dz have to point into the room.
    const realo ends[] = {
        {corner.x + dx, corner.y, corner.z},  {corner.x + dx * 0.7, corner.y, corner.z + dz * 0.7},
        {corner.x, corner.y, corner.z + dz},  {corner.x, corner.y - 0.9, corner.z + dz * 0.6},
        {corner.x, corner.y - 1.1, corner.z}, {corner.x + dx * 0.6, corner.y - 0.9, corner.z}};
    const int32_t spokes = 6;
    for (const double k : {1.0, 0.66, 0.36}) {
        for (const realo& e : ends) {
            web.punkte.push_back({corner.x + (e.x - corner.x) * k, corner.y + (e.y - corner.y) * k,
                                  corner.z + (e.z - corner.z) * k});
        }
    }
    // The spokes run to the outermost ring only (k = 1.0); the inner rings' points already lie on
    // them.
    for (int32_t s = 0; s < spokes; ++s) web.lines.push_back({first, first + 1 + s});
    for (int32_t ring = 0; ring < 3; ++ring) {
        // Point s of a ring is first + 1 + ring * 6 + s: with first = 0, ring 1 uses points 7 to
        // 12. Stopping one short leaves the ring open between its last end and its first.
        for (int32_t s = 0; s + 1 < spokes; ++s) {
            web.lines.push_back({first + 1 + ring * spokes + s, first + 2 + ring * spokes + s});
        }
    }
}

}  // namespace

void add_level_lights(LevelBuilder& b) {
    TLicht spot = make_light("Halle.Spot", plan::kHallSpot, {50, 45, 40, 255});
    spot.spot = true;
    spot.cutoff = 55;
    spot.winkel = 6;
    b.add_light(spot);
    // Far and high: the moon lights every floor alike and the walls by their side.
    b.add_light(make_light("Mond", {60, 80, -40}, {95, 105, 140, 255}));
    b.add_light(make_light("Fackel", plan::kTorchLight, {200, 115, 50, 255}));
    b.add_light(make_light("Krypta.Feuer", plan::kCryptFire, {150, 75, 35, 255}));
    b.add_light(make_light("Kammer.Kristall", plan::kCrystalLight, {30, 80, 50, 255}));
    TLicht clock = make_light("Uhr", {0, 10, 0}, {255, 255, 255, 255});
    clock.sektion = 9;
    b.add_light(clock);
    // Stored outside the light vector, so it takes no index there and b.light() doesn't find it.
    b.game().main_light = make_light("Hauptlicht", {0, 50, 0}, {255, 255, 255, 255});
    b.game().main_light.sektion = 9;
}

void add_level_fog(LevelBuilder& b) {
    auto& fog = b.game().foggers;
    fog.push_back(make_fog(b, plan::kCourtyardCentre, {200, 200, 225, 0}, {62, 72, 104, 0}, 9, 40));
    fog.push_back(make_fog(b, plan::kHallCentre, {160, 165, 130, 0}, {48, 60, 36, 0}, 5, 26));
    fog.push_back(make_fog(b, plan::kCryptCentre, {185, 120, 100, 0}, {72, 26, 20, 0}, 2, 17));
}

void add_level_lines(LevelBuilder& b) {
    auto web = std::make_unique<TLine>();
    web->punkte.clear();
    web->dicke = 1;
    web->color = {170, 170, 160, 0};
    add_cobweb(*web, {-56, 2.6, 7}, 1.3, -1.2);
    add_cobweb(*web, {-42.6, 2.6, -7}, -1.1, 1.3);
    b.game().lines.push_back(std::move(web));

    auto rope = std::make_unique<TLine>();
    // Two separate ropes from one top point, which is stored twice so that each line has its own
    // pair.
    rope->punkte = {{14, 3.2, -6}, {15.6, 0, -4.6}, {14, 3.2, -6}, {12.6, 0, -4.8}};
    rope->lines = {{0, 1}, {2, 3}};
    rope->dicke = 2;
    rope->color = {70, 55, 40, 0};
    b.game().lines.push_back(std::move(rope));
}

}  // namespace umo::demo
