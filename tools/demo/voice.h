#pragma once

#include <functional>

#include "demo/synth.h"

namespace umo::demo {

// A throaty voice: a buzzing source at pitch f0(t) through three formant
// filters at f1(t), f2(t) and 2500 Hz, with breath noise; for the groans.
struct Voice {
    std::function<double(double)> f0;
    std::function<double(double)> f1;
    std::function<double(double)> f2;
    double breath = 0.2;
    uint32_t seed = 1;
};

Signal voice(double seconds, const Voice& v);

}  // namespace umo::demo
