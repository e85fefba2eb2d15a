#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace umo::test {

// A fresh directory of its own under the system's temporary directory, removed
// with everything in it when the object goes.
class TempDir {
  public:
    explicit TempDir(const std::string& prefix = "umo-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes bytes under name (folders are made) and returns the full path.
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const;

  private:
    std::filesystem::path path_;
};

// Writes text to a file as it stands, bytes unchanged.
void write_text(const std::string& path, const std::string& text);

// The names of what a directory holds, sorted: what a write left behind.
std::vector<std::string> names_in(const std::filesystem::path& dir);

}  // namespace umo::test
