#pragma once

#include <string>

namespace umo {

// The directory of the running executable.
std::string program_directory();

// "the program's directory followed by \name": name is written with
// backslashes, as the level tools write it.
std::string program_file(const std::string& program_dir, const std::string& name);

// A path stored in a level file, written on another system: backslashes are
// separators, and the path stays inside the program's (the game) directory:
// ".." never climbs above it, and a drive-letter, "/" or "\\server\" path is
// looked up under it, by its trailing components in turn for the first two.
// Each component that does not exist with its exact spelling is matched
// without regard to letter case. Returns the best existing match, or the plain
// translation when none exists; "" for a path holding a NUL byte, which is
// refused.
std::string resolve_stored_path(const std::string& program_dir, const std::string& stored);

// Why a stored path does not name a file inside the game directory as
// written (a NUL byte, ".." above it, a start at the root), or "".
std::string stored_path_problem(const std::string& stored);

bool file_exists(const std::string& path);

}  // namespace umo
