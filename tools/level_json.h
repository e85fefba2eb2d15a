#pragma once

#include "json/json_io.h"
#include "json/json_reader.h"
#include "scene/game_file.h"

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

GameFile game_file_from_json(const JsonIn& j, Random& random);
TObjekt object_file_from_json(const JsonIn& j, Random& random);
// The object file import-obj writes from the OBJ file dump printed.
TObjekt obj_import_from_json(const JsonIn& j, Random& random);
TAnimation animation_file_from_json(const JsonIn& j, Random& random);

}  // namespace umo
