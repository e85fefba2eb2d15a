#include "check/check_report.h"

namespace umo {

void CheckReport::line(const char* kind, const std::string& file, const std::string& what,
                       const std::string& why) {
    std::string shown = file;
    const std::string prefix = dir_.empty() || dir_.back() == '/' ? dir_ : dir_ + "/";
    if (!prefix.empty() && shown.compare(0, prefix.size(), prefix) == 0) {
        shown = shown.substr(prefix.size());
    }
    out_ << shown << ": " << kind << ": " << what << ": " << why << "\n";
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

void CheckReport::summary() {
    out_ << shown_dir_ << ": " << files_ << " files checked, ";
    if (errors_ == 0 && warnings_ == 0) {
        out_ << "no problems\n";
        return;
    }
    out_ << errors_ << (errors_ == 1 ? " error, " : " errors, ") << warnings_
         << (warnings_ == 1 ? " warning\n" : " warnings\n");
}

}  // namespace umo
