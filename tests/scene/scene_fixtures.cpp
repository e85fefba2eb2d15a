/*
 * Builds the sample data that the scene tests write, read back and compare. small_level fills the
 * sections of a GameFile and gets its Ground object from triangle_object. Several tests repeat
 * these values and list sizes as literals, so a change here has to be carried over to them.
 */
#include "scene_fixtures.h"

#include "writers/binary_writer.h"

namespace umo::test {

std::unique_ptr<TObjekt> triangle_object(Random& random, const std::string& name, double x,
                                         double z) {
    auto o = std::make_unique<TObjekt>(random);
    o->name = name;
    o->setpos(x, 0, z);
    o->punkte = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // One normal for each of the three points, then a single flat normal for the one face.
    o->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    o->flachnormals = {{0, 1, 0}};
    // Point numbers count from 1. The order 1, 3, 2 runs from the origin to +z and then to +x, and
    // z cross x is +y, which agrees with the normals above.
    o->flache = {Face{Corner{1, 0, 0}, Corner{3, 0, 1000}, Corner{2, 1000, 0}}};
    return o;
}

GameFile small_level(Random& random) {
    GameFile g;
    g.clear_color = {0.25, 0.5, 0.75};
    auto player = std::make_unique<TObjekt>(random);
    player->name = "Player";
    player->setpos(3, 1, -4);
    // The player has to be added first, because the level format treats object 0 as the player and
    // negates its stored x and z.
    g.objekte.push_back(std::move(player));
    // The animation and the sound below refer to this object by the name "Ground", so the three
    // strings must stay equal.
    auto tri = triangle_object(random, "Ground", 3, -4);
    tri->boden = true;
    tri->sector = 2;
    tri->listed = true;
    g.objekte.push_back(std::move(tri));

    auto light = std::make_unique<TLicht>();
    light->name = "Sun";
    light->sektion = 0;
    light->spot = true;
    light->color = {10, 20, 30, 40};
    g.lichter.push_back(std::move(light));
    g.main_light.name = "Main";

    auto tex = std::make_unique<TTexture>();
    tex->def = true;
    tex->name = "stone";
    tex->pfad1 = "data\\Texturen\\stone.jpg";
    g.texturen.push_back(std::move(tex));

    auto anim = std::make_unique<TAnimation>(random);
    anim->name = "Lift";
    anim->objekt = "Ground";
    // Positions, colours, keys and point sets have two entries each, while fade has one.
    anim->pos = {{0, 1, 0, 0, 90, 0}, {0, 0, 0, 0, 0, 0}};
    anim->color = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    anim->keys = {1000, 0};
    anim->fade = {2};
    anim->punkte = {{{1, 2, 3}}, {{4, 5, 6}}};
    g.animationen.push_back(std::move(anim));

    auto s0 = std::make_unique<TSkript>();
    s0->code = {{1, 0, 0, 0, 0}, {549, 0, 0, 0, 7}};
    g.skripte.push_back(std::move(s0));
    auto s1 = std::make_unique<TSkript>();
    s1->code = {{1, 0, 0, 0, 0}, {102, 0, 1, 3, 0}, {529, 1, 0, 0, 0}};
    g.skripte.push_back(std::move(s1));

    g.sounds.push_back({"data\\sounds\\wind.wav", "Ground"});

    for (int i = 0; i < 2; ++i) {
        auto f = std::make_unique<TFogger>(random);
        f->pos = {double(i), 2, 3};
        // Adding i makes the two fog volumes differ, so swapped or repeated records show up in a
        // comparison.
        f->color = {uint8_t(10 + i), 20, 30, 40};
        f->fogcol = {50, uint8_t(60 + i), 70, 80};
        f->start = 5 + i;
        f->ende = 50 + i;
        g.foggers.push_back(std::move(f));
    }

    auto line = std::make_unique<TLine>();
    line->dicke = 3;
    line->punkte = {{0, 0, 0}, {1, 1, 1}};
    line->lines = {{0, 1}};
    line->color = {200, 100, 50, 0};
    g.lines.push_back(std::move(line));
    return g;
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    write_bytes_file(path, bytes);
}

}  // namespace umo::test
