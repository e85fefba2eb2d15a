#include "app/error_report.h"

#include <iostream>
#include <new>

#include "platform/platform.h"

namespace umo {

void report_error(Platform& platform, const std::exception& e) {
    // std::bad_alloc's own text names a type.
    const char* text = dynamic_cast<const std::bad_alloc*>(&e) ? "Out of memory." : e.what();
    // A player who started the program from a terminal reads it there too.
    std::cerr << "Vrask: " << text << std::endl;
    platform.message_box("Vrask", text);
}

bool run_reporting_errors(Platform& platform, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        report_error(platform, e);
        return false;
    }
}

}  // namespace umo
