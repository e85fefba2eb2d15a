/*
 * Synthesises the level's own sounds: struck metal as a sum of decaying partials, wind from moving
 * filtered noise, and the sting and gate from filtered saw waves. Each maker sets its final level
 * with normalise; the wind is then turned into a loop as a last step. level_sounds lists the
 * makers as function pointers beside their file names, so the synthesis runs only when make is
 * called.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "demo/level_plan.h"
#include "demo/sounds.h"

namespace umo::demo {

namespace {

constexpr double kPi = std::numbers::pi;

auto constant(double v) {
    return [v](double) { return v; };
}

// Struck metal: partials at ratios of the fundamental, each dying at its own rate.
struct Partial {
    double ratio, amplitude, decay;
};

Signal struck(double fundamental, const std::vector<Partial>& partials, double seconds) {
    // Starts as silence of the full length and adds each partial to it. The sum can pass 1 (the
    // bell's amplitudes add up to 3.6), so callers normalise the result.
    Signal s(samples_for(seconds), 0.0);
    for (const Partial& p : partials) {
        mix_in(s, shaped(sine(seconds, constant(fundamental * p.ratio)), hit(0.002, p.decay)), 0,
               p.amplitude);
    }
    return s;
}

Signal wind() {
    const double fade = 1.5;
    // Made longer than the loop by the fade, which seamless_loop is given below to join the end to
    // the start.
    const double len = plan::kAmbientLoopMs / 1000.0 + fade;
    Signal s = bandpass(
        noise(len, 201),
        [](double t) {
            // The centre wanders between 70 and 690 at most, so it stays positive. The two
            // periods, 9 and 3.7 s, keep the movement from sounding regular.
            return 380 + 200 * std::sin(2 * kPi * t / 9.0) + 110 * std::sin(2 * kPi * t / 3.7);
        },
        0.9);
    s = shaped(s, [](double t) {
        const double gust = std::sin(2 * kPi * t / 6.5);
        // Squaring the sine doubles its rate: a gust peaks every 3.25 s, and the level stays
        // between 0.55 and 1.
        return 0.55 + 0.45 * gust * gust;
    });
    mix_in(s, lowpass(noise(len, 202), constant(110)), 0, 1.6);
    mix_in(s,
           shaped(sine(len, constant(55)),
                  [](double t) { return 0.05 + 0.03 * std::sin(2 * kPi * t / 11.0); }),
           0, 1.0);
    mix_in(s, sine(len, constant(82.6)), 0, 0.03);
    normalise(s, 0.5);
    return seamless_loop(s, fade);
}

Signal bell() {
    // The partial at 1.004 lies about 1.6 Hz above the one at 1.0, and the two beat slowly against
    // each other. The one at half the pitch rings longest.
    Signal s = struck(392,
                      {{0.5, 0.6, 2.8},
                       {1.0, 0.8, 2.0},
                       {1.19, 0.5, 1.5},
                       {1.5, 0.35, 1.1},
                       {2.0, 0.5, 0.9},
                       {2.51, 0.25, 0.6},
                       {3.0, 0.2, 0.45},
                       {1.004, 0.4, 2.0}},
                      4.0);
    mix_in(s, shaped(highpass(noise(0.05, 211), 2000), hit(0.0005, 0.008)), 0, 0.4);
    normalise(s, 0.8);
    return s;
}

Signal sting() {
    const double len = 3.0;
    Signal s =
        shaped(sine(len, [](double t) { return 32 + 30 * std::exp(-t / 0.4); }), hit(0.005, 0.7));
    mix_in(s, shaped(lowpass(noise(len, 221), constant(220)), hit(0.005, 0.4)), 0, 0.9);
    auto rising = [](double t) {
        // Climbs for 2 s, holds until 2.1 s and reaches 0 at 3.0 s, which has to match len.
        return std::min(1.0, t / 2.0) * std::clamp((3.0 - t) / 0.9, 0.0, 1.0);
    };
    // The first two tones are about a semitone apart and grate. The filter on each opens from 250
    // to 2050 over the sound.
    for (const double f : {110.0, 116.5, 164.8}) {
        const Signal tone = saw(len, constant(f));
        mix_in(s, shaped(lowpass(tone, [](double t) { return 250 + 600 * t; }), rising), 0, 0.22);
    }
    normalise(s, 0.8);
    return s;
}

Signal gate() {
    const double len = 2.2;
    // Stick and slip: the hinge groans in bursts while its pitch wanders.
    const Signal buzz = saw(len, [](double t) {
        return 75 + 25 * std::sin(2 * kPi * 0.7 * t) + 12 * std::sin(2 * kPi * 3.1 * t);
    });
    Signal s = bandpass(buzz, constant(720), 3.0);
    mix_in(s, bandpass(buzz, constant(1450), 4.0), 0, 0.5);
    s = shaped(s, [](double t) {
        // The absolute value gives 15 bursts a second from a 7.5 Hz sine, and the cube narrows
        // them. The creak fades between 1.55 and 1.75 s, just as the thud at 1.7 s comes in.
        const double stutter = std::pow(std::abs(std::sin(2 * kPi * 7.5 * t)), 3.0);
        return (0.35 + 0.65 * stutter) * std::clamp((1.75 - t) / 0.2, 0.0, 1.0) *
               std::min(1.0, t / 0.05);
    });
    mix_in(s, shaped(lowpass(noise(len, 231), constant(160)), hit(0.05, 1.0)), 0, 0.8);
    Signal thud =
        shaped(sine(0.5, [](double t) { return 40 + 45 * std::exp(-t / 0.05); }), hit(0.002, 0.15));
    mix_in(thud, shaped(lowpass(noise(0.4, 232), constant(500)), hit(0.001, 0.06)), 0, 0.6);
    mix_in(s, thud, 1.7, 1.4);
    normalise(s, 0.8);
    return s;
}

Signal chime() {
    const double len = 3.5;
    Signal s = struck(1046.5,
                      {{1.0, 0.7, 2.4},
                       {1.5, 0.5, 1.8},
                       {2.0, 0.4, 1.3},
                       {2.52, 0.3, 1.0},
                       {3.0, 0.25, 0.8},
                       {1.003, 0.5, 2.4}},
                      len);
    // Applied before the rush of noise is mixed in, so the 6 Hz tremolo touches only the struck
    // partials.
    s = shaped(s, [](double t) { return 0.8 + 0.2 * std::sin(2 * kPi * 6 * t); });
    Signal rush = bandpass(
        noise(0.8, 241), [](double t) { return 400 + 3500 * t; }, 3.0);
    // Half a sine over the rush's 0.8 s, so it starts and ends at zero without a click.
    mix_in(s, shaped(rush, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.8)); }), 0,
           0.25);
    normalise(s, 0.7);
    return s;
}

}  // namespace

const std::vector<SoundFile>& level_sounds() {
    static const std::vector<SoundFile> sounds = {
        {"wind.wav", wind}, {"bell.wav", bell},   {"sting.wav", sting},
        {"gate.wav", gate}, {"chime.wav", chime},
    };
    return sounds;
}

}  // namespace umo::demo
