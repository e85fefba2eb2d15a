#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "json/json_io.h"
#include "json/json_reader.h"
#include "scene/game_file.h"

namespace umo {

// A registry of the level whose records other records refer to, with each
// record's name (a sound's is its file).
struct Registry {
    const char* label = nullptr;  // "objekte"
    size_t size = 0;
    std::function<const std::string&(size_t)> name;
};

Registry object_registry(const GameFile& g);
Registry material_registry(const GameFile& g);
Registry animation_registry(const GameFile& g);
Registry sound_registry(const GameFile& g);

// A reference as dump shows it: {"name": ..., "index": ...}. A record
// without a name, and an index that points at none, have no name to follow:
// {"index": ...} alone.
Json record_json(const Registry& r, int32_t index);

// The index a reference of either form names: a number, a name, or a name
// and an index. A name is the record of that name; given with an index, the
// index unless the record there has another name, when the one record of that
// name is taken and a line of notes says so. Fails naming the path when no
// record has the name, or when several have it and the index is none of them.
int32_t record_from_json(const JsonIn& j, const Registry& r, std::vector<std::string>* notes);

}  // namespace umo
