/*
 * Mixes three band-passed copies of one sawtooth, a band-passed noise layer and a low-passed copy
 * of the sawtooth into a silent buffer, which takes its length from the sawtooth.
 */
#include "demo/voice.h"

namespace umo::demo {

Signal voice(double seconds, const Voice& v) {
    const Signal source = saw(seconds, v.f0);
    const Signal breath = noise(seconds, v.seed);
    Signal out(source.size(), 0.0);
    mix_in(out, bandpass(source, v.f1, 5.0), 0, 1.0);
    mix_in(out, bandpass(source, v.f2, 6.0), 0, 0.6);
    mix_in(out,
           bandpass(
               source, [](double) { return 2500.0; }, 8.0),
           0, 0.25);
    mix_in(out, bandpass(breath, v.f2, 2.0), 0, v.breath);
    mix_in(out, lowpass(source, [](double) { return 300.0; }), 0, 0.35);  // the chest
    return out;
}

}  // namespace umo::demo
