#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/file_bool.h"

namespace umo {

// A material with up to three image layers; "x" in a path means no image.
struct TTexture {
    std::array<uint32_t, 3> tex{};
    FileBool def = false;
    FileBool spec = false;
    FileBool bump = false;
    bool active = false;
    std::string name;
    std::string pfad1 = "x";
    std::string pfad2 = "x";
    std::string pfad3 = "x";

    const std::string& pfad(int slot) const {
        return slot == 0 ? pfad1 : slot == 1 ? pfad2 : pfad3;
    }
};

}  // namespace umo
