#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scene/game_file.h"
#include "support/temp_dir.h"

namespace umo::test {

// A game directory written once by `umo-tool demo` for all tests of this
// program, removed when the program ends.
const std::filesystem::path& demo_dir();
std::string demo_file(const std::string& relative);

// Writes the demo into a fresh directory of its own (removed with the object).
class FreshDemo {
  public:
    FreshDemo();
    const std::filesystem::path& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};

// Every regular file under dir, as paths relative to it, sorted.
std::vector<std::string> files_under(const std::filesystem::path& dir);

}  // namespace umo::test
