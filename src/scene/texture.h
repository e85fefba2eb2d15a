#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/file_bool.h"

namespace umo {

// A material with up to three image layers; "x" in a path means no image.
struct TTexture {
    std::array<uint32_t, 3> tex{};  // GL names of the layers, 0 not loaded; not in the file
    FileBool def = false;           // layer 1 in use: pfad1 is the base texture
    FileBool spec = false;          // layer 2 in use: pfad2 is a sphere-mapped reflection
    FileBool bump = false;          // layer 3 in use: pfad3, eye-space coordinates; no bump map
    bool active = false;            // the base image is loaded now (streaming); not in the file
    std::string name;               // named in the tools' messages; read by nothing in play
    std::string pfad1 = "x";        // image path of layer 1 as stored, "x" for none
    std::string pfad2 = "x";        // image path of layer 2
    std::string pfad3 = "x";        // image path of layer 3

    const std::string& pfad(int slot) const {
        return slot == 0 ? pfad1 : slot == 1 ? pfad2 : pfad3;
    }
};

}  // namespace umo
