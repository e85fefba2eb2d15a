#pragma once

#include <string>

namespace umo {

// The directory of the running executable.
std::string program_directory();

// "the program's directory followed by \name": name is written with
// backslashes, as the level tools write it.
std::string program_file(const std::string& program_dir, const std::string& name);

// A path stored in a level file, written on another system: backslashes are
// separators, a relative path is taken under the program's directory, and each
// component that does not exist with its exact spelling is matched without
// regard to letter case. A drive-letter or absolute path that does not exist
// is tried by its trailing components under the program's directory.
// Returns the best existing match, or the plain translation when none exists.
std::string resolve_stored_path(const std::string& program_dir, const std::string& stored);

bool file_exists(const std::string& path);

}  // namespace umo
