#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/random.h"
#include "demo/mesh.h"
#include "scene/game_file.h"

namespace umo::demo {

// The flags an object of the level is stored with.
struct ObjectFlags {
    bool boden = false;
    bool visible = true;
    bool listed = true;
    bool light = true;
    bool culling = false;
    bool solid = true;
    bool wall = false;
};

// Collects the records of the demo level in the order the game file stores
// them and finds materials, objects, lights, animations and sounds by name,
// so that the layout and the scripts can refer to them by what they are.
class LevelBuilder {
  public:
    LevelBuilder();

    GameFile& game() { return game_; }
    const GameFile& game() const { return game_; }
    Random& random() { return random_; }

    // Material index by name; fails for an unknown name.
    int32_t material(const std::string& name) const;
    void add_material(const std::string& name, const std::string& pfad1,
                      const std::string& pfad2 = "x", const std::string& pfad3 = "x");

    // Appends an object. mesh is given in world coordinates; the object is
    // placed at anchor and keeps its mesh relative to it (the physics and the
    // renderer add the position back).
    int32_t add_object(const std::string& name, int32_t sector, const std::string& material,
                       Mesh mesh, realo anchor, const ObjectFlags& flags);
    int32_t object(const std::string& name) const;
    TObjekt& objekt(int32_t index) { return *game_.objekte.at(static_cast<size_t>(index)); }

    int32_t add_light(TLicht light);
    int32_t light(const std::string& name) const;
    int32_t add_animation(std::unique_ptr<TAnimation> animation);
    int32_t animation(const std::string& name) const;
    int32_t add_sound(const std::string& stored_path, const std::string& owner);
    int32_t sound(const std::string& stored_path) const;

  private:
    Random random_;
    GameFile game_;
    std::map<std::string, int32_t> materials_, objects_, lights_, animations_, sounds_;
};

}  // namespace umo::demo
