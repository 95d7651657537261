/*
 * Adds notes and noise bursts sample by sample into one mono float buffer. Note and Whoosh turn
 * seconds into sample positions and hand each value to Add, which alone decides what happens
 * beyond the ends. Sums are not limited and may exceed 1, so scaling is left to whoever writes the
 * samples out.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Sfx {

Track::Track(int sampleRate, double seconds, bool looping)
    : rate_(sampleRate), looping_(looping), samples_(std::size_t(std::lround(seconds * sampleRate)), 0.f) {}

// A looping track must hold at least one sample, as the remainder by zero is undefined. The second
// remainder handles negative positions: with size 100, -1 becomes 99. One-shot tracks drop
// whatever falls outside.
void Track::Add(long index, double value) {
    const long size = long(samples_.size());
    if (looping_)
        index = ((index % size) + size) % size;
    else if (index < 0 || index >= size)
        return;
    samples_[std::size_t(index)] += float(value);
}

void Track::Note(double start, double length, double frequency, const Timbre& timbre, double gain,
                 double endFrequency) {
    // The glide is a logarithm so that equal times give equal musical intervals: 1250 to 560 Hz
    // passes about 837 Hz halfway.
    const double glide = endFrequency > 0 ? std::log(endFrequency / frequency) : 0;
    const long first = std::lround(start * rate_);
    const long count = std::lround((length + timbre.release) * rate_);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / rate_;
        double level = t < timbre.attack ? t / timbre.attack
                                         : timbre.sustain + (1 - timbre.sustain) * std::exp(-(t - timbre.attack) / timbre.decay);
        if (t > length) level *= std::max(0.0, 1 - (t - length) / timbre.release);
        const double vibrato = 1 + timbre.vibratoDepth * std::sin(2 * Pi * timbre.vibratoHz * t);
        const double pitch = frequency * std::exp(glide * std::min(1.0, t / length));
        // The phase is summed up, not computed from t, so a moving pitch never makes the wave
        // jump.
        phase += 2 * Pi * pitch * vibrato / rate_;
        double wave = 0;
        for (std::size_t h = 0; h < timbre.harmonics.size(); ++h) wave += timbre.harmonics[h] * std::sin(phase * double(h + 1));
        Add(first + i, wave * level * gain);
    }
}

void Track::Whoosh(double start, double length, double fromHz, double toHz, double gain, std::uint32_t seed) {
    const long first = std::lround(start * rate_);
    const long count = std::lround(length * rate_);
    double low = 0, band = 0;
    for (long i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits, scaled to -1 up to just under 1; a generator of this kind has weak
        // low bits.
        const double noise = (seed >> 8) / double(1u << 23) - 1.0;
        const double u = double(i) / count;
        // A state-variable band-pass: cheap, and its centre can glide. It is
        // only stable well below the sample rate, hence the clamp.
        const double centre = std::min(fromHz * std::pow(toHz / fromHz, u), rate_ / 8.0);
        const double f = 2 * std::sin(Pi * centre / rate_), damping = 0.5;
        const double high = noise - low - damping * band;
        band += f * high;
        low += f * band;
        // Squared below, this starts at zero and peaks about a third of the way in.
        const double envelope = std::sin(Pi * std::pow(u, 0.6));
        Add(first + i, band * envelope * envelope * gain);
    }
}

void Track::FadeEdges(double seconds) {
    // At most half the track, so the two fades never overlap.
    const std::size_t fade = std::min(samples_.size() / 2, std::size_t(seconds * rate_));
    for (std::size_t i = 0; i < fade; ++i) {
        const float k = float(i) / float(fade);
        samples_[i] *= k;
        samples_[samples_.size() - 1 - i] *= k;
    }
}

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880.
double Pitch(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace Sfx
