#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Test signals and quality measures of the voice codec tests.

// A speech-like test signal: a glottal pulse train with a gliding pitch through three formant
// resonators, shaped into syllables, with short noisy consonants between them.
inline std::vector<int16_t> speechLike(int samples)
{
    const double fs = 8000.0;
    std::vector<double> x(size_t(samples), 0.0);
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    double phase = 0.0;
    for (int i = 0; i < samples; ++i) {
        const double t = i / fs;
        const double f0 = 120.0 + 40.0 * std::sin(2 * M_PI * 1.3 * t);
        phase += f0 / fs;
        const double syl = std::fmod(t, 0.25) / 0.25; // 4 syllables a second
        const bool voiced = syl > 0.15;
        double src;
        if (voiced) {
            src = phase >= 1.0 ? 1.0 : 0.0;
            if (phase >= 1.0)
                phase -= 1.0;
        } else {
            src = 0.15 * noise(rng);
        }
        x[size_t(i)] = src * (voiced ? std::sin(M_PI * (syl - 0.15) / 0.85) : 1.0);
    }
    // Formants at 700, 1200 and 2600 Hz, each a two-pole resonator.
    for (auto [f, bw] : {std::pair{700.0, 90.0}, std::pair{1200.0, 110.0}, std::pair{2600.0, 160.0}}) {
        const double r = std::exp(-M_PI * bw / fs);
        const double a1 = 2 * r * std::cos(2 * M_PI * f / fs), a2 = -r * r;
        double y1 = 0, y2 = 0;
        for (double &v : x) {
            const double y = v + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    double peak = 0;
    for (double v : x)
        peak = std::max(peak, std::abs(v));
    std::vector<int16_t> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = int16_t(std::lround(x[i] / peak * 12000.0));
    return out;
}

// Signal-to-noise ratio in dB of decoded against original, at the codec delay that fits best.
inline double snrDb(const std::vector<int16_t> &orig, const std::vector<int16_t> &dec, int *delayOut = nullptr)
{
    double best = -1e9;
    const int skip = 800; // let the coder settle
    for (int lag = 0; lag <= 400; ++lag) {
        double sig = 0, err = 0;
        for (size_t i = skip; i + size_t(lag) < dec.size() && i < orig.size(); ++i) {
            const double a = orig[i], b = dec[i + size_t(lag)];
            sig += a * a;
            err += (a - b) * (a - b);
        }
        const double snr = 10 * std::log10(sig / std::max(err, 1.0));
        if (snr > best) {
            best = snr;
            if (delayOut)
                *delayOut = lag;
        }
    }
    return best;
}

// Segmental signal-to-noise ratio in dB at a given delay: the mean over 20 ms segments of each
// segment's ratio, held to [-10, 35] dB so that near-silent or perfect segments do not swamp it.
// Segments of the original below an audible level are left out.
inline double segSnrDb(const std::vector<int16_t> &orig, const std::vector<int16_t> &dec, int delay)
{
    const size_t seg = 160, skip = 800;
    double sum = 0;
    int count = 0;
    for (size_t s = skip; s + seg <= orig.size() && s + seg + size_t(delay) <= dec.size(); s += seg) {
        double sig = 0, err = 0;
        for (size_t i = s; i < s + seg; ++i) {
            const double a = orig[i], b = dec[i + size_t(delay)];
            sig += a * a;
            err += (a - b) * (a - b);
        }
        if (sig < seg * 100.0 * 100.0)
            continue;
        sum += std::clamp(10 * std::log10(sig / std::max(err, 1.0)), -10.0, 35.0);
        ++count;
    }
    return count ? sum / count : 0.0;
}
