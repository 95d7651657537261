#pragma once
#include <cstdint>
#include <vector>

namespace Sfx {

inline constexpr double Pi = 3.14159265358979323846;

// The sound of one instrument: the strengths of its first harmonics and the
// shape of its envelope.
struct Timbre {
    std::vector<double> harmonics{1.0};
    double attack = 0.005;  // seconds
    double decay = 0.3;     // seconds for the level to fall to about a third
    double sustain = 0.0;   // level held after the decay, 0..1
    double release = 0.05;  // seconds of fade after the note's length
    double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the pitch
};

// A buffer that notes are mixed into. A looping track wraps the tails of
// its last notes round to the start, so its end flows into its beginning.
class Track {
public:
    Track(int sampleRate, double seconds, bool looping);

    // A note whose pitch glides exponentially to endFrequency over its length (0: no glide).
    void Note(double start, double length, double frequency, const Timbre& timbre, double gain,
              double endFrequency = 0);
    // A noise burst through a band-pass whose centre glides from one pitch to
    // another (centres above an eighth of the sample rate are held there).
    void Whoosh(double start, double length, double fromHz, double toHz, double gain, std::uint32_t seed);
    // Fades the first and last milliseconds so a one-shot clip starts and stops without a click.
    void FadeEdges(double seconds);

    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return rate_; }

private:
    void Add(long index, double value);

    int rate_;
    bool looping_;
    std::vector<float> samples_;
};

// The frequency of a note numbered as in MIDI (60 = middle C).
double Pitch(int midiNote);

}  // namespace Sfx
