#pragma once

#include <string>
#include <utility>

#include "core/error.h"

namespace umo::test {

// The text of the Error that f throws, empty when it throws none, so that a
// test compares the whole message a reader or writer gives.
template <class F>
std::string error_of(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace umo::test
