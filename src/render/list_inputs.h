#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace umo {

struct TObjekt;
struct World;

// What a display list of an object records besides its triangles: the
// lighting switch, the choice of normals, and for each texture slot whether
// it is bound and with which name. Two lists of one mesh with equal inputs
// draw the same.
struct ListInputs {
    bool light = false;
    bool solid = false;
    std::array<bool, 3> slots{};  // slot 1 to 3 enabled and bound
    std::array<uint32_t, 3> names{};

    // Whether a bound slot uses one of the names (sorted in increasing order).
    bool binds_any_of(const std::vector<uint32_t>& sorted_names) const;
    bool operator==(const ListInputs&) const = default;
};

// The inputs vollRender would record for o now: settexture binds the slots
// its set flags, with the set's current names.
ListInputs list_inputs(const World& world, const TObjekt& o);

}  // namespace umo
