#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace umo::demo {

// A small sound synthesiser for the demo's sounds: mono signals at one rate,
// built from noise, oscillators, filters and envelopes.
inline constexpr int32_t kSampleRate = 22050;

using Signal = std::vector<double>;

size_t samples_for(double seconds);

// White noise in -1..1 from a fixed seed.
Signal noise(double seconds, uint32_t seed);
// A sine whose frequency in Hz follows freq(t) (t in seconds).
Signal sine(double seconds, const std::function<double(double)>& freq);
// A band-limited-enough sawtooth, the raw voice of the groans.
Signal saw(double seconds, const std::function<double(double)>& freq);

// Filters. cutoff and centre may follow the time.
Signal lowpass(const Signal& s, const std::function<double(double)>& cutoff);
Signal highpass(const Signal& s, double cutoff);
Signal bandpass(const Signal& s, const std::function<double(double)>& centre, double q);

// Multiplies by gain(t).
Signal shaped(Signal s, const std::function<double(double)>& gain);
// An envelope: a linear rise over attack seconds, then an exponential decay
// with the given time constant.
std::function<double(double)> hit(double attack, double decay);

// Adds part into into, starting at at seconds and scaled by gain; grows into.
void mix_in(Signal& into, const Signal& part, double at, double gain = 1.0);
// Scales so that the largest magnitude is peak.
void normalise(Signal& s, double peak);
// Turns the last fade seconds into a crossfade with the start, so that the
// sound loops without a seam; the result is fade seconds shorter.
Signal seamless_loop(const Signal& s, double fade);

// A mono 16-bit PCM WAV file of the signal.
std::vector<uint8_t> wav_file(const Signal& s);

}  // namespace umo::demo
