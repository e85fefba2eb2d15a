#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/command_line.h"

namespace umo {

// The arguments of one command: "--name value" options, "--flag" switches and
// positional arguments in any order. Values are checked where they are read;
// a bad one fails with an error naming the option and what it wants.
class ToolOptions {
  public:
    // The declared options with a value take the argument after them; -h and
    // --help ask for help; any other argument starting with "-" is unknown
    // (a mistake, not a file).
    ToolOptions(const ToolArgs& args, const std::vector<CommandOption>& options);

    bool ok() const { return problem_.empty(); }
    // What is wrong with the command line (an unknown option, a missing value).
    const std::string& problem() const { return problem_; }
    bool help() const { return help_; }

    bool has(const std::string& name) const;
    const std::vector<std::string>& positional() const { return positional_; }

    std::optional<std::string> text(const std::string& name) const;
    // A whole number from 1 to most.
    std::optional<int64_t> count(const std::string& name, int64_t most = INT64_MAX) const;
    // "WIDTHxHEIGHT", each 1 .. 16384.
    std::optional<std::array<int32_t, 2>> size(const std::string& name) const;
    // n numbers separated by commas, e.g. "X,Y,Z".
    std::optional<std::vector<double>> numbers(const std::string& name, size_t n,
                                               const char* shape) const;

  private:
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<std::string> flags_;
    std::vector<std::string> positional_;
    std::string problem_;
    bool help_ = false;
};

}  // namespace umo
