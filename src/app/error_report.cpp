#include "app/error_report.h"

#include <iostream>

#include "platform/platform.h"

namespace umo {

void report_error(Platform& platform, const std::exception& e) {
    // A player who started the program from a terminal reads it there too.
    std::cerr << "Vrask: " << e.what() << std::endl;
    platform.message_box("Vrask", e.what());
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
