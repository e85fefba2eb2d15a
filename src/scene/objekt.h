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

    uint32_t list = 0;                // GL display-list name, made at start-up
    std::array<double, 6> pos{};      // x, y, z in world units, then turns about x, y, z in degrees
    std::vector<realo> punkte;        // mesh points in object space (world units)
    std::vector<realo> flachnormals;  // one per face; drawn only when as many as flache
    std::vector<realo> normals;       // one per point; drawn only when as many as punkte
    std::vector<Face> flache;         // the triangles; corners count punkte from 1
    int32_t texture = 0;              // the material: an index into texturen
    int32_t parent = -1;              // index into objekte whose transform applies first; -1 none
    int32_t hp = 100;                 // zombie hit points: 100, 0 killed, -10 dying, -20 dead
    int32_t startframe = 0;           // zombie: tick count (ms) its state animation began; 0 none
    int32_t stage = 0;                // zombie behaviour state 0..12 (game/zombie_states.h)
    int32_t sector = 0;               // sector number for texture streaming and current_sector
    std::string name;                 // found by animations and sounds; "Camera" turns y, x, z
    double scale = 1.0;               // factor; not in the file, never applied
    double mz = 0;                    // ground height (y) the physics last found under it (units)
    double altx = 0;                  // last accepted x: a refused step goes back there (units)
    double alty = 0;                  // last accepted z, not y (units)
    double jump = 0;                  // height above mz while jumping or falling (units)
    double jumpimp = 0;               // vertical speed, negative when falling (units per frame)
    FileBool solid = true;            // face normals only; false and lit: point normals too
    FileBool culling = false;         // drawn two-sided (face culling off), whatever the name says
    FileBool visible = true;          // drawn at all
    bool enabled = true;              // not in the file; read by nothing
    FileBool boden = false;           // "ground": its faces are walkable for the physics
    FileBool light = true;            // drawn lit
    FileBool wall = false;            // enemy flag: a zombie marker, then the zombie; not a wall
    FileBool listed = false;          // drawn from its display list instead of face by face
    FileBool startpos = false;        // stored; read by nothing
    bool complete = false;            // the physics accepted its last step on ground
    bool hit = false;                 // read by nothing (the aim test is TVrask::hit)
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
