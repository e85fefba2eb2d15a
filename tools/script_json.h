#pragma once

#include <string>
#include <vector>

#include "json/json_io.h"
#include "json/json_reader.h"
#include "scene/game_file.h"

namespace umo {

// A script instruction as dump shows it: the opcode by its name, then its
// arguments under their kinds' names, the records it acts on by name and
// index, {"op": "move_y", "object": {"name": "Tor", "index": 25}, "amount": 5}
// (by index alone when the record has no name or there is none).
// An opcode the interpreter does not know, or one with a value in a slot it
// does not read, stays the five integers the file holds.
Json instruction_json(const Instruction& ins, const GameFile& g);

// The instruction of either form, its records found in g (whose objects,
// animations and sounds are read already). A record given by name is the one
// of that name; given by name and index, the index unless the record there
// has another name, when the one record of that name is taken and a line of
// notes says so. Fails naming the path when no record has the name, or when
// several have it and the index is none of them.
Instruction instruction_from_json(const JsonIn& j, const GameFile& g,
                                  std::vector<std::string>* notes);

}  // namespace umo
