#include "Clips.h"

#include <utility>
#include <vector>

namespace Sfx {

namespace {

Timbre Pop() {
    Timbre t;
    t.harmonics = {1.0, 0.15};
    t.attack = 0.002;
    t.decay = 0.035;
    t.release = 0.03;
    return t;
}

Timbre Brass() {
    Timbre t;
    t.harmonics = {1.0, 0.7, 0.5, 0.32, 0.18, 0.1};
    t.attack = 0.012;
    t.decay = 0.25;
    t.sustain = 0.55;
    t.release = 0.08;
    t.vibratoHz = 5.5;
    t.vibratoDepth = 0.004;
    return t;
}

Timbre Glockenspiel() {
    Timbre t;
    t.harmonics = {1.0, 0.0, 0.0, 0.28};
    t.attack = 0.002;
    t.decay = 0.32;
    t.release = 0.12;
    return t;
}

Timbre Calliope() {
    Timbre t;
    t.harmonics = {1.0, 0.5, 0.25, 0.12};
    t.attack = 0.02;
    t.decay = 0.5;
    t.sustain = 0.6;
    t.release = 0.08;
    t.vibratoHz = 5.8;
    t.vibratoDepth = 0.006;
    return t;
}

Timbre Tuba() {
    Timbre t;
    t.harmonics = {1.0, 0.6, 0.3, 0.1};
    t.attack = 0.012;
    t.decay = 0.22;
    t.sustain = 0.3;
    t.release = 0.06;
    return t;
}

Timbre OrganStab() {
    Timbre t;
    t.harmonics = {1.0, 0.4, 0.2};
    t.attack = 0.005;
    t.decay = 0.1;
    t.sustain = 0.2;
    t.release = 0.05;
    return t;
}

struct Chord {
    int root;              // the bass note
    std::vector<int> tones;  // the stab's notes
};

}  // namespace

Track ButtonDefault() {
    Track track(SampleRate, 0.12, false);
    track.Note(0.0, 0.06, 1250, Pop(), 0.8, 560);
    track.FadeEdges(0.003);
    return track;
}

Track RingThrow() {
    Track track(SampleRate, 0.36, false);
    track.Whoosh(0.0, 0.34, 420, 2600, 1.0, 7);
    track.Whoosh(0.02, 0.3, 260, 900, 0.6, 11);
    track.FadeEdges(0.005);
    return track;
}

Track UpdateHighscore() {
    Track track(SampleRate, 1.6, false);
    const Timbre brass = Brass(), glock = Glockenspiel();
    const std::pair<double, int> pickup[] = {{0.0, 67}, {0.11, 72}, {0.22, 76}, {0.33, 79}, {0.55, 76}};
    for (const auto& [at, note] : pickup) track.Note(at, 0.09, Pitch(note), brass, 0.3);
    for (const int note : {72, 76, 79, 84}) track.Note(0.66, 0.62, Pitch(note), brass, 0.22);
    const int sparkle[] = {84, 88, 91, 96, 91, 96};
    for (int i = 0; i < 6; ++i) track.Note(0.66 + i * 0.07, 0.05, Pitch(sparkle[i]), glock, 0.16);
    track.FadeEdges(0.005);
    return track;
}

Track DefaultBgm() {
    // A waltz at 180 beats a minute: 16 bars of 3 beats make exactly 16 seconds.
    const double beat = 60.0 / 180.0;
    const int bars = 16;
    Track track(SampleRate, bars * 3 * beat, true);
    const Chord c{48, {60, 64, 67}}, g7{43, {59, 62, 65}}, c7{48, {58, 64, 67}}, f{41, {60, 65, 69}};
    const Chord progression[bars] = {c, c, g7, g7, g7, g7, c, c, c, c7, f, f, c, g7, c, c};
    const Timbre tuba = Tuba(), stab = OrganStab(), lead = Calliope(), glock = Glockenspiel();
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * 3 * beat;
        const Chord& chord = progression[bar];
        // Oom-pah-pah: the bass alternates root and fifth from bar to bar.
        track.Note(at, beat * 0.8, Pitch(chord.root + (bar % 2 ? 7 : 0)), tuba, 0.42);
        for (const int b : {1, 2})
            for (const int tone : chord.tones) track.Note(at + b * beat, beat * 0.35, Pitch(tone), stab, 0.1);
        track.Whoosh(at + beat, 0.05, 2400, 2750, 0.05, 100 + bar);
        track.Whoosh(at + 2 * beat, 0.05, 2400, 2750, 0.04, 200 + bar);
    }
    const std::pair<int, int> melody[] = {
        {72, 1}, {76, 1}, {79, 1}, {84, 2}, {79, 1}, {77, 1}, {74, 1}, {71, 1}, {79, 3},
        {74, 1}, {77, 1}, {79, 1}, {83, 2}, {79, 1}, {76, 1}, {79, 1}, {84, 1}, {84, 3},
        {72, 1}, {76, 1}, {79, 1}, {82, 2}, {79, 1}, {77, 1}, {81, 1}, {84, 1}, {81, 3},
        {79, 1}, {76, 1}, {72, 1}, {74, 1}, {77, 1}, {71, 1}, {72, 3}, {67, 1}, {71, 1}, {74, 1}};
    double at = 0;
    int index = 0;
    for (const auto& [note, beats] : melody) {
        track.Note(at, beats * beat * 0.9, Pitch(note), lead, 0.3);
        if (index++ % 3 == 0) track.Note(at, 0.1, Pitch(note + 12), glock, 0.1);
        at += beats * beat;
    }
    return track;
}

}  // namespace Sfx
