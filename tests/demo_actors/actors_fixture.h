#pragma once

#include <string>
#include <vector>

#include "scene/animation.h"
#include "scene/objekt.h"

namespace umo::test {

// The shooter's files, written once for the whole test program into a
// temporary directory that is removed at exit.
const std::string& actors_dir();
std::string actors_file(const std::string& relative);  // e.g. "data/Objekte/G_1.umo"

TObjekt load_object(const std::string& relative);
TAnimation load_animation(const std::string& relative);

// Every file the shooter loads, relative to the directory.
std::vector<std::string> actor_file_names();

// The signed volume of each closed piece of a mesh (faces joined through
// points at the same place): positive when the piece's faces wind
// counter-clockwise seen from outside.
std::vector<double> piece_volumes(const std::vector<realo>& points, const std::vector<Face>& faces);

}  // namespace umo::test
