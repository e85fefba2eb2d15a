/*
 * Writes each problem to the stream as it is found and keeps counts for the closing summary.
 * error() and warning() count first and then share line() for the layout; detail() counts nothing,
 * so it must directly follow the line it explains.
 */
#include "check/check_report.h"

#include "tools/game_directory.h"
#include "tools/shown_text.h"

namespace umo {

void CheckReport::line(const char* kind, const std::string& file, const std::string& what,
                       const std::string& why) {
    // Escaped after joining, so a line break in any part cannot split the problem over two lines.
    out_ << shown_text(path_in(dir_, file) + ": " + kind + ": " + what + ": " + why) << "\n";
}

void CheckReport::error(const std::string& file, const std::string& what, const std::string& why) {
    ++errors_;
    line("error", file, what, why);
}

void CheckReport::warning(const std::string& file, const std::string& what,
                          const std::string& why) {
    ++warnings_;
    line("warning", file, what, why);
}

void CheckReport::detail(const std::string& text) {
    out_ << "  " << shown_text(text) << "\n";
}

void CheckReport::summary() {
    out_ << shown_text(shown_dir_) << ": " << files_ << " files checked, ";
    if (errors_ == 0 && warnings_ == 0) {
        out_ << "no problems\n";
        return;
    }
    out_ << errors_ << (errors_ == 1 ? " error, " : " errors, ") << warnings_
         << (warnings_ == 1 ? " warning\n" : " warnings\n");
}

}  // namespace umo
