/*
 * Builds mono sounds as vectors of samples, with time taken as index divided by kSampleRate.
 * Generators turn a length in seconds into a new signal, and filters and envelopes return a signal
 * of the same length, so calls can be nested. mix_in and normalise change their argument in place.
 * Levels may leave -1..1 along the way; wav_file clips whatever is still outside, so normalise
 * belongs after the last mix.
 */
#include "demo/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "writers/wav_writer.h"

namespace umo::demo {

namespace {

constexpr double kPi = std::numbers::pi;

double time_of(size_t i) {
    return static_cast<double>(i) / kSampleRate;
}

// A second-order section (the usual biquad), recomputed as its frequency moves.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. The setters leave them alone, so the filter can be retuned
    // in mid-signal without a restart.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void set_bandpass(double f, double q) {
        // The clamp, 10 Hz to 9922.5 Hz here, keeps w between 0 and pi, where sin(w) is positive
        // and the filter stays stable.
        const double w = 2 * kPi * std::clamp(f, 10.0, kSampleRate * 0.45) / kSampleRate;
        const double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b1 = 0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    void set_lowpass(double f) {
        const double w = 2 * kPi * std::clamp(f, 10.0, kSampleRate * 0.45) / kSampleRate;
        const double alpha = std::sin(w) / (2 * 0.7071), a0 = 1 + alpha, c = std::cos(w);
        b0 = (1 - c) / 2 / a0;
        b1 = (1 - c) / a0;
        b2 = b0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

template <class Set>
Signal filtered(const Signal& s, Set set) {
    Signal out(s.size());
    Biquad f;
    for (size_t i = 0; i < s.size(); ++i) {
        // True at i = 0, so the coefficients are set before the first step, then again about every
        // 1.5 ms.
        if (i % 32 == 0) set(f, time_of(i));  // frequencies move smoothly enough
        out[i] = f.step(s[i]);
    }
    return out;
}

}  // namespace

size_t samples_for(double seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

Signal noise(double seconds, uint32_t seed) {
    Signal s(samples_for(seconds));
    // A zero state would stay zero through the shifts below; the + 1 keeps seed 0 from starting
    // there.
    uint32_t x = seed * 2654435761u + 1u;
    for (double& v : s) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        v = x / 2147483648.0 - 1.0;
    }
    return s;
}

Signal sine(double seconds, const std::function<double(double)>& freq) {
    Signal s(samples_for(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = std::sin(phase);
        // Summing the phase keeps the wave continuous when freq changes; sin(2 * pi * f * t) would
        // jump.
        phase += 2 * kPi * freq(time_of(i)) / kSampleRate;
    }
    return s;
}

Signal saw(double seconds, const std::function<double(double)>& freq) {
    Signal s(samples_for(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // A sum of the first harmonics, falling off: no aliasing at voice pitches.
        double v = 0;
        for (int k = 1; k <= 12; ++k) v += std::sin(phase * k) / k;
        // The twelve terms peak near 1.73, so this brings the wave to about 0.95.
        s[i] = v * 0.55;
        phase += 2 * kPi * freq(time_of(i)) / kSampleRate;
    }
    return s;
}

Signal lowpass(const Signal& s, const std::function<double(double)>& cutoff) {
    return filtered(s, [&](Biquad& f, double t) { f.set_lowpass(cutoff(t)); });
}

Signal highpass(const Signal& s, double cutoff) {
    const Signal low = lowpass(s, [=](double) { return cutoff; });
    Signal out(s.size());
    // What the low-pass removed is the high part, so the two always add up to the input.
    for (size_t i = 0; i < s.size(); ++i) out[i] = s[i] - low[i];
    return out;
}

Signal bandpass(const Signal& s, const std::function<double(double)>& centre, double q) {
    return filtered(s, [&](Biquad& f, double t) { f.set_bandpass(centre(t), q); });
}

Signal shaped(Signal s, const std::function<double(double)>& gain) {
    for (size_t i = 0; i < s.size(); ++i) s[i] *= gain(time_of(i));
    return s;
}

std::function<double(double)> hit(double attack, double decay) {
    // Captured by value, because the returned function outlives this call. An attack of 0 skips
    // the division for t >= 0; decay must not be 0.
    return [=](double t) {
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) / decay);
    };
}

void mix_in(Signal& into, const Signal& part, double at, double gain) {
    const size_t start = samples_for(at);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i) into[start + i] += part[i] * gain;
}

void normalise(Signal& s, double peak) {
    double top = 0;
    for (double v : s) top = std::max(top, std::abs(v));
    if (top > 0) {
        for (double& v : s) v *= peak / top;
    }
}

Signal seamless_loop(const Signal& s, double fade) {
    // At most half the signal, so that the faded head and tail never overlap.
    const size_t n = std::min(samples_for(fade), s.size() / 2);
    Signal out(s.begin(), s.end() - static_cast<std::ptrdiff_t>(n));
    for (size_t i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;  // equal-power crossfade of the tail into the start
        // The end of out is followed in s by the first tail sample, which dominates out[0], so the
        // wrap continues the sound.
        out[i] = out[i] * std::sin(t * kPi / 2) + s[s.size() - n + i] * std::cos(t * kPi / 2);
    }
    return out;
}

std::vector<uint8_t> wav_file(const Signal& s) {
    std::vector<int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767.0));
    }
    return write_wav_file(1, kSampleRate, 16, pcm16_bytes(pcm));
}

}  // namespace umo::demo
