/*
 * Keeps a map from name to index beside the game file's record vectors, so that a name resolves to
 * the position of its record. The add functions enter the name with the vector's current size and
 * then append the record; the lookups read the map back. Names are unique within one kind only: a
 * light and an animation may both be "Uhr". The order of calls fixes the stored indices, and a
 * material has to be added before the first object that uses it. An unknown or repeated name
 * throws Error.
 */
#include "demo/level_builder.h"

#include "core/error.h"
#include "demo/vec.h"

namespace umo::demo {

namespace {

int32_t find(const std::map<std::string, int32_t>& names, const std::string& name,
             const char* what) {
    const auto it = names.find(name);
    if (it == names.end()) throw Error(std::string("demo level: no ") + what + " \"" + name + "\"");
    return it->second;
}

// index has to be the vector's size before the record is appended. emplace leaves an existing
// entry untouched, so a duplicate throws while map and vector still agree.
int32_t enter(std::map<std::string, int32_t>& names, const std::string& name, size_t index,
              const char* what) {
    if (!names.emplace(name, static_cast<int32_t>(index)).second) {
        throw Error(std::string("demo level: two ") + what + "s named \"" + name + "\"");
    }
    return static_cast<int32_t>(index);
}

}  // namespace

LevelBuilder::LevelBuilder() : random_(1) {}

int32_t LevelBuilder::material(const std::string& name) const {
    return find(materials_, name, "material");
}

void LevelBuilder::add_material(const std::string& name, const std::string& pfad1,
                                const std::string& pfad2, const std::string& pfad3) {
    auto t = std::make_unique<TTexture>();
    t->name = name;
    t->pfad1 = pfad1;
    t->pfad2 = pfad2;
    t->pfad3 = pfad3;
    // "x" stands for an absent layer; the three flags are derived from it and so cannot disagree
    // with the paths.
    t->def = pfad1 != "x";
    t->spec = pfad2 != "x";
    t->bump = pfad3 != "x";
    enter(materials_, name, game_.texturen.size(), "material");
    game_.texturen.push_back(std::move(t));
}

int32_t LevelBuilder::add_object(const std::string& name, int32_t sector,
                                 const std::string& material, Mesh mesh, realo anchor,
                                 const ObjectFlags& flags) {
    auto o = std::make_unique<TObjekt>(random_);
    o->name = name;
    o->sector = sector;
    o->texture = this->material(material);
    // World coordinates become relative ones: with the anchor at (4, 0, 3), a corner at (5, 0, 3)
    // is stored as (1, 0, 0).
    mesh.translate(anchor * -1.0);
    o->setpos(anchor.x, anchor.y, anchor.z);
    o->punkte = std::move(mesh.punkte);
    o->normals = std::move(mesh.normals);
    o->flachnormals = std::move(mesh.flachnormals);
    o->flache = std::move(mesh.flache);
    o->boden = flags.boden;
    o->visible = flags.visible;
    o->listed = flags.listed;
    o->light = flags.light;
    o->culling = flags.culling;
    o->solid = flags.solid;
    o->wall = flags.wall;
    const int32_t index = enter(objects_, name, game_.objekte.size(), "object");
    game_.objekte.push_back(std::move(o));
    return index;
}

int32_t LevelBuilder::object(const std::string& name) const {
    return find(objects_, name, "object");
}

int32_t LevelBuilder::add_light(TLicht light) {
    // The name is entered first because the next line moves the light away.
    const int32_t index = enter(lights_, light.name, game_.lichter.size(), "light");
    game_.lichter.push_back(std::make_unique<TLicht>(std::move(light)));
    return index;
}

int32_t LevelBuilder::light(const std::string& name) const {
    return find(lights_, name, "light");
}

int32_t LevelBuilder::add_animation(std::unique_ptr<TAnimation> animation) {
    const int32_t index =
        enter(animations_, animation->name, game_.animationen.size(), "animation");
    game_.animationen.push_back(std::move(animation));
    return index;
}

int32_t LevelBuilder::animation(const std::string& name) const {
    return find(animations_, name, "animation");
}

int32_t LevelBuilder::add_sound(const std::string& stored_path, const std::string& owner) {
    const int32_t index = enter(sounds_, stored_path, game_.sounds.size(), "sound");
    game_.sounds.push_back({stored_path, owner});
    return index;
}

int32_t LevelBuilder::sound(const std::string& stored_path) const {
    return find(sounds_, stored_path, "sound");
}

}  // namespace umo::demo
