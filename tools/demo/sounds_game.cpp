/*
 * Synthesises the shooter's sounds from filtered noise, sine sweeps and a formant voice. Each
 * maker shapes its layers with an envelope, adds them up with mix_in at a start time and a gain,
 * and ends with normalise, whose level sets how loud the file is. The noise and voice seeds are
 * fixed numbers. game_sounds pairs the makers with the file names by position and hands out
 * function pointers, so nothing is synthesised until a caller runs make.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "demo/sounds.h"
#include "demo/voice.h"
#include "scene/fixed_files.h"

namespace umo::demo {

namespace {

constexpr double kPi = std::numbers::pi;

// Turns a number into a function of time, for parameters that take a curve.
auto constant(double v) {
    return [v](double) { return v; };
}

// A short metallic click: a resonant burst and a faint ring.
Signal click(double pitch, double decay, uint32_t seed) {
    // Lengths and pitches scale with the arguments: pitch 3200 and decay 0.012 give 0.096 s of
    // noise around 3200 and a ring at 2016.
    Signal s = shaped(bandpass(noise(decay * 8, seed), constant(pitch), 5.0), hit(0.0005, decay));
    mix_in(s, shaped(sine(decay * 8, constant(pitch * 0.63)), hit(0.0005, decay * 2.5)), 0, 0.3);
    return s;
}

Signal shot() {
    // Four layers start together: a crack above 1500, a body below 2500, a thump sliding from 165
    // down towards 45, and a duller tail that lasts longest.
    Signal s = shaped(highpass(noise(0.3, 11), 1500), hit(0.0008, 0.025));
    mix_in(s, shaped(lowpass(noise(0.6, 12), constant(2500)), hit(0.002, 0.11)), 0, 1.2);
    mix_in(s,
           shaped(sine(0.5, [](double t) { return 45 + 120 * std::exp(-t / 0.05); }),
                  hit(0.002, 0.09)),
           0, 0.9);
    mix_in(s, shaped(lowpass(noise(1.0, 13), constant(900)), hit(0.01, 0.33)), 0, 0.35);
    normalise(s, 0.95);
    return s;
}

Signal reload() {
    // Starts empty and relies on mix_in to make room for each part at its offset.
    Signal s;
    mix_in(s, click(3200, 0.012, 21), 0.05, 1.0);  // the drum swings out
    for (int k = 0; k < 6; ++k) {                  // cartridges
        // The k % 3 term makes the rhythm uneven: the gaps run 83, 83, then 44 ms. The pitch
        // climbs from 4200 to 5700.
        mix_in(s, click(4200 + 300 * k, 0.008, 22 + k), 0.32 + 0.07 * k + 0.013 * (k % 3), 0.6);
    }
    for (int k = 0; k < 8; ++k) mix_in(s, click(5200, 0.004, 40 + k), 0.85 + 0.035 * k, 0.35);
    mix_in(s, click(2600, 0.02, 50), 1.28, 1.2);  // the drum snaps shut
    mix_in(s, shaped(sine(0.2, constant(190)), hit(0.001, 0.03)), 1.28, 0.5);
    normalise(s, 0.45);
    return s;
}

Signal empty_click() {
    Signal s = click(2800, 0.012, 61);
    mix_in(s, shaped(sine(0.1, constant(300)), hit(0.0005, 0.02)), 0, 0.4);
    normalise(s, 0.8);
    return s;
}

Signal kick() {
    Signal s = shaped(sine(0.35, [](double t) { return 45 + 60 * std::exp(-t / 0.04); }),
                      hit(0.002, 0.08));
    mix_in(s, shaped(lowpass(noise(0.35, 71), constant(600)), hit(0.001, 0.05)), 0, 0.8);
    mix_in(s, shaped(highpass(noise(0.1, 72), 1500), hit(0.0005, 0.01)), 0, 0.5);
    normalise(s, 0.3);
    return s;
}

// A rise, a hold and a fall over the sound's length.
auto swell(double attack, double length) {
    // Captures by value, because the returned function outlives this call. With attack 0.18 and
    // length 1.4 it is full from 0.18 s to 0.91 s, then falls to 0 over the last 35 percent.
    return [=](double t) {
        const double in = std::min(1.0, t / attack);
        const double out = std::clamp((length - t) / (length * 0.35), 0.0, 1.0);
        return in * out;
    };
}

Signal groan() {
    const double len = 1.4;
    Voice v;
    v.f0 = [](double t) { return 88 - 14 * t + 6 * std::sin(2 * kPi * 5.5 * t); };
    // Both formants rise by 250 up to the middle and come back. The 1.4 here and in the next line
    // repeats len and must change with it.
    v.f1 = [](double t) { return 450 + 250 * std::sin(kPi * t / 1.4); };
    v.f2 = [](double t) { return 850 + 250 * std::sin(kPi * t / 1.4); };
    v.breath = 0.35;
    v.seed = 81;
    Signal s = shaped(voice(len, v), swell(0.18, len));
    normalise(s, 0.45);
    return s;
}

Signal growl() {
    const double len = 1.2;
    Voice v;
    v.f0 = [](double t) { return 72 + 8 * std::sin(2 * kPi * 3 * t); };
    v.f1 = [](double t) { return 420 - 60 * t; };
    v.f2 = [](double t) { return 780 - 120 * t; };
    v.breath = 0.45;
    v.seed = 91;
    // A rattle in the throat: the voice flutters at 28 Hz.
    Signal s = shaped(voice(len, v), [&](double t) {
        // The flutter factor runs between 0.3 and 1.0, so the voice dips but is not cut off.
        return swell(0.1, len)(t) * (0.65 + 0.35 * std::sin(2 * kPi * 28 * t));
    });
    normalise(s, 0.45);
    return s;
}

Signal hurt_groan() {
    const double len = 0.6;
    Voice v;
    // The pitch drops from 135 towards 90, most of it in the first quarter second.
    v.f0 = [](double t) { return 90 + 45 * std::exp(-t / 0.12); };
    v.f1 = constant(620);
    v.f2 = constant(1200);
    v.breath = 0.3;
    v.seed = 101;
    Signal s = shaped(voice(len, v), swell(0.03, len));
    normalise(s, 0.85);
    return s;
}

Signal player_struck() {
    Signal s =
        shaped(sine(0.3, [](double t) { return 50 + 70 * std::exp(-t / 0.03); }), hit(0.001, 0.06));
    mix_in(s, shaped(lowpass(noise(0.2, 111), constant(1200)), hit(0.0005, 0.03)), 0, 0.7);
    Voice v;
    v.f0 = [](double t) { return 115 + 40 * std::exp(-t / 0.08); };
    v.f1 = constant(650);
    v.f2 = constant(1150);
    v.seed = 112;
    // The voice enters 0.04 s after the blow, so the impact is heard first.
    mix_in(s, shaped(voice(0.35, v), swell(0.02, 0.35)), 0.04, 0.8);
    normalise(s, 0.22);
    return s;
}

}  // namespace

const std::vector<SoundFile>& game_sounds() {
    // The maker of each of the game's sounds, in the order of their files.
    constexpr std::array<Signal (*)(), 8> makers{
        shot, reload, empty_click, groan, growl, kick, hurt_groan, player_struck,
    };
    // Catches a differing count but not a differing order: a new sound needs its maker at the same
    // index as its file.
    static_assert(makers.size() == fixed_files::kGameSounds.size());
    // Built once, on the first call; later calls return the same list.
    static const std::vector<SoundFile> sounds = [&] {
        std::vector<SoundFile> list;
        for (size_t i = 0; i < makers.size(); ++i) {
            list.push_back({fixed_files::kGameSounds[i].file, makers[i]});
        }
        return list;
    }();
    return sounds;
}

}  // namespace umo::demo
