#pragma once

#include "json/json_io.h"
#include "json/json_reader.h"
#include "scene/game_file.h"

#include <string>
#include <vector>

namespace umo {

class Random;

// The level file formats as JSON, every record field under its own name.
// dump prints these and build reads them back; a field the file does not
// store (an object's hp, a material's texture names) is printed but ignored
// when read.

Json game_file_json(const GameFile& g);
// An object file: position, material and mesh.
Json object_file_json(const TObjekt& o);
// An object imported from an OBJ file: its points and faces only.
Json obj_import_json(const TObjekt& o);
// An animation file: what the game file's record holds apart from name,
// target and running flag.
Json animation_file_json(const TAnimation& a);

// Where build's JSON came from and where its notes go.
struct JsonContext {
    // The JSON's folder, which an object's "mesh" file is found in.
    std::string folder = ".";
    // What build tells the author, one line each: script targets found by a
    // name whose index had moved, lines of a mesh's OBJ file it cannot show.
    std::vector<std::string>* notes = nullptr;
};

// The JSON as dump prints it, so that a line number leads to a record: the
// document's fields one a line, each list of records, points or keys one
// element a line, a script one instruction a line, and every record on a line
// of its own.
void write_level_json(std::ostream& out, const Json& j);

GameFile game_file_from_json(const JsonIn& j, Random& random, const JsonContext& context = {});
TObjekt object_file_from_json(const JsonIn& j, Random& random);
// The object file import-obj writes from the OBJ file dump printed.
TObjekt obj_import_from_json(const JsonIn& j, Random& random);
TAnimation animation_file_from_json(const JsonIn& j, Random& random);

}  // namespace umo
