#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace umo {

// The lines of a game directory's check, one per problem: the file at fault
// (relative to the directory), what needs it, and why it would not do.
// Control characters of names and paths are escaped (shown_text).
// Errors are what would stop the runtime, show an error box or leave a
// picture or sound out; warnings are what works but is likely a mistake.
class CheckReport {
  public:
    // Files are shown relative to dir; shown_dir names it in the summary.
    CheckReport(std::ostream& out, std::string dir, std::string shown_dir)
        : out_(out), dir_(std::move(dir)), shown_dir_(std::move(shown_dir)) {}

    void error(const std::string& file, const std::string& what, const std::string& why);
    void warning(const std::string& file, const std::string& what, const std::string& why);
    // A line under the last error or warning that explains it, indented.
    void detail(const std::string& text);
    // One more file looked at, for the summary.
    void checked() { ++files_; }

    size_t errors() const { return errors_; }
    void summary();

  private:
    void line(const char* kind, const std::string& file, const std::string& what,
              const std::string& why);

    std::ostream& out_;
    std::string dir_;
    std::string shown_dir_;
    size_t errors_ = 0;
    size_t warnings_ = 0;
    size_t files_ = 0;
};

}  // namespace umo
