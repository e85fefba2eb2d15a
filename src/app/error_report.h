#pragma once

#include <exception>
#include <functional>

namespace umo {

class Platform;

// The application's standard error report: the error's text in a message box
// captioned with the application title, and on standard error.
void report_error(Platform& platform, const std::exception& e);

// Runs step; an error it raises is reported and ends the step. Returns whether
// the step completed.
bool run_reporting_errors(Platform& platform, const std::function<void()>& step);

}  // namespace umo
