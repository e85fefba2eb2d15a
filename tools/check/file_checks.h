#pragma once

#include <functional>
#include <map>
#include <string>

#include "check/check_report.h"

namespace umo {

// Reads each file of a game directory the way the runtime does and reports
// what would go wrong. A file is read once however many records name it;
// each record that names a bad file gets its own line.
class FileChecks {
  public:
    explicit FileChecks(CheckReport& report) : report_(report) {}

    // An image for a texture layer or font; stored is the path as the level
    // or the runtime names it.
    void image(const std::string& resolved, const std::string& stored, const std::string& what);
    void sound(const std::string& resolved, const std::string& stored, const std::string& what);
    void object_file(const std::string& resolved, const std::string& what);
    void animation_file(const std::string& resolved, const std::string& what);
    void material_file(const std::string& resolved, const std::string& stored,
                       const std::string& what);

  private:
    // probe returns "" for a good file, else why it fails.
    void once(const std::string& resolved, const std::string& what,
              const std::function<std::string()>& probe);

    CheckReport& report_;
    std::map<std::string, std::string> seen_;
};

}  // namespace umo
