#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scene/types.h"

namespace umo {

class BinaryReader;
class Random;

// A scene object: mesh, transform and flags.
struct TObjekt {
    explicit TObjekt(Random& random);

    uint32_t list = 0;
    std::array<double, 6> pos{};
    std::vector<realo> punkte;
    std::vector<realo> flachnormals;
    std::vector<realo> normals;
    std::vector<Face> flache;
    int32_t texture = 0;
    int32_t parent = -1;
    int32_t hp = 100;
    int32_t startframe = 0;
    int32_t stage = 0;
    int32_t sector = 0;
    std::string name;
    double scale = 1.0;
    double mz = 0;
    double altx = 0;
    double alty = 0;
    double jump = 0;
    double jumpimp = 0;
    FileBool solid = true;
    FileBool culling = false;
    FileBool visible = true;
    bool enabled = true;
    FileBool boden = false;
    FileBool light = true;
    FileBool wall = false;
    FileBool listed = false;
    FileBool startpos = false;
    bool complete = false;
    bool hit = false;
    // Moves on with every write of punkte or flache, so that what is built
    // from the mesh (the ground lookup) knows to build again. Whoever changes
    // points or faces in place bumps it.
    uint32_t mesh_serial = 0;

    void setpos(double x, double y, double z);
    void setrot(double x, double y, double z);
    void addpunkt(double x, double y, double z);
    int32_t punktecount() const { return static_cast<int32_t>(punkte.size()); }
    int32_t flachcount() const { return static_cast<int32_t>(flache.size()); }
    intarray getpunkte(int32_t nume) const;
    intarray ptex(int32_t fla, int32_t pun) const;
    doublearray getpos() const;
    doublearray getrot() const;

    // Object file (.umo): replaces pos, texture and the mesh lists. A file
    // that fails to read leaves the object unchanged.
    void load(const std::string& filename);
    void load(BinaryReader& in);
    // Imports the vertex and triangle lines of a Wavefront OBJ file.
    void loadobj(const std::string& filename);
    // The same from the file's bytes; messages name filename.
    void loadobj(std::span<const uint8_t> file, const std::string& filename);
};

}  // namespace umo
