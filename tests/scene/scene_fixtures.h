#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/random.h"
#include "scene/game_file.h"

namespace umo::test {

// A fresh temporary directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A unit triangle object with normals, at the given position.
std::unique_ptr<TObjekt> triangle_object(Random& random, const std::string& name, double x,
                                         double z);

// A small level: the player, one triangle, one light, one material, one
// animation, two scripts, one sound, two fog volumes and one line set.
GameFile small_level(Random& random);

void write_file(const std::string& path, const std::vector<uint8_t>& bytes);
void write_text(const std::string& path, const std::string& text);

}  // namespace umo::test
