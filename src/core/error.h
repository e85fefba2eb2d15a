#pragma once

#include <stdexcept>
#include <string>

namespace umo {

// The one exception type of the program: a message for the error report.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The error raised for a file that cannot be opened; it names the file, and
// why when that is known ("it is a directory").
Error file_open_error(const std::string& path);
Error file_open_error(const std::string& path, const std::string& why);

}  // namespace umo
