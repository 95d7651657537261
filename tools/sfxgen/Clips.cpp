/*
 * Synthesises every clip from notes and noise bursts mixed into a Track. A function sets the
 * track's length, lays instruments from the timbre helpers on it at times in seconds, and returns
 * it by value. One-shot clips call FadeEdges last, because it scales only what is already mixed.
 * The two looping tunes leave it out, as fading would cut a dip into the seam. Gains matter only
 * relative to each other within a clip, since WriteWav later scales the loudest sample to a chosen
 * peak.
 */
#include "Clips.h"

#include <utility>
#include <vector>

namespace Sfx {

namespace {

// Sustain keeps its default of 0, so the sound dies away by itself: 60 ms in, about a fifth of the
// level is left.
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

// The list starts at the fundamental, so the two zeros hold the places of harmonics 2 and 3, and
// 0.28 is the fourth, two octaves up. The release is longer than many of the notes played with it,
// so quick runs ring into one another.
Timbre Glockenspiel() {
    Timbre t;
    t.harmonics = {1.0, 0.0, 0.0, 0.28};
    t.attack = 0.002;
    t.decay = 0.32;
    t.release = 0.12;
    return t;
}

// The slower attack and the high sustain make notes swell in and hold, which suits a melody line.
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

// The level settles at 0.3 of its peak, so each bass note has a clear start and leaves room for
// the chords.
Timbre Tuba() {
    Timbre t;
    t.harmonics = {1.0, 0.6, 0.3, 0.1};
    t.attack = 0.012;
    t.decay = 0.22;
    t.sustain = 0.3;
    t.release = 0.06;
    return t;
}

// Falls within about a tenth of a second towards a fifth of its peak, which keeps the off-beat
// chords short.
Timbre OrganStab() {
    Timbre t;
    t.harmonics = {1.0, 0.4, 0.2};
    t.attack = 0.005;
    t.decay = 0.1;
    t.sustain = 0.2;
    t.release = 0.05;
    return t;
}

// Odd harmonics: the hollow, reedy lead of the play's music.
Timbre Reed() {
    // The zeros keep the even harmonics' places in the list; removing them would shift the later
    // strengths onto the wrong harmonics.
    Timbre t;
    t.harmonics = {1.0, 0.0, 0.33, 0.0, 0.18, 0.0, 0.1};
    t.attack = 0.01;
    t.decay = 0.3;
    t.sustain = 0.5;
    t.release = 0.05;
    t.vibratoHz = 6;
    t.vibratoDepth = 0.003;
    return t;
}

// All notes are MIDI numbers and go through Pitch before they are played.
struct Chord {
    int root;              // the bass note
    std::vector<int> tones;  // the stab's notes
};

}  // namespace

Track ButtonDefault() {
    Track track(SampleRate, 0.12, false);
    // Both pitches here are in Hz, not MIDI numbers. The note falls from 1250 to 560 Hz in 60 ms,
    // then stays at 560 through its 30 ms release, ending at 0.09 s inside the 0.12 s track.
    track.Note(0.0, 0.06, 1250, Pop(), 0.8, 560);
    track.FadeEdges(0.003);
    return track;
}

Track RingThrow() {
    Track track(SampleRate, 0.36, false);
    track.Whoosh(0.0, 0.34, 420, 2600, 1.0, 7);
    // A second, lower and quieter band gives the sweep body. Its own seed makes its noise differ
    // from the first layer's.
    track.Whoosh(0.02, 0.3, 260, 900, 0.6, 11);
    track.FadeEdges(0.005);
    return track;
}

Track UpdateHighscore() {
    Track track(SampleRate, 1.6, false);
    const Timbre brass = Brass(), glock = Glockenspiel();
    // Pairs of start time in seconds and MIDI note.
    const std::pair<double, int> pickup[] = {{0.0, 67}, {0.11, 72}, {0.22, 76}, {0.33, 79}, {0.55, 76}};
    for (const auto& [at, note] : pickup) track.Note(at, 0.09, Pitch(note), brass, 0.3);
    // The final chord ends at 0.66 + 0.62 + 0.08 = 1.36 s, release included, so it fits the 1.6 s
    // track.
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
    // 48 beats of a third of a second at 22050 Hz are 352800 samples, a whole number, so the loop
    // keeps strict time.
    Track track(SampleRate, bars * 3 * beat, true);
    const Chord c{48, {60, 64, 67}}, g7{43, {59, 62, 65}}, c7{48, {58, 64, 67}}, f{41, {60, 65, 69}};
    // One chord for each bar. Raising bars without adding entries still compiles, but fills the
    // rest with root 0 and no tones.
    const Chord progression[bars] = {c, c, g7, g7, g7, g7, c, c, c, c7, f, f, c, g7, c, c};
    const Timbre tuba = Tuba(), stab = OrganStab(), lead = Calliope(), glock = Glockenspiel();
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * 3 * beat;
        const Chord& chord = progression[bar];
        // Oom-pah-pah: the bass alternates root and fifth from bar to bar.
        track.Note(at, beat * 0.8, Pitch(chord.root + (bar % 2 ? 7 : 0)), tuba, 0.42);
        for (const int b : {1, 2})
            for (const int tone : chord.tones) track.Note(at + b * beat, beat * 0.35, Pitch(tone), stab, 0.1);
        // The tick's noise is seeded from the bar and the beat, so no two ticks are identical
        // while every run gives the same file. The top centre, 2750 Hz, lies just under Whoosh's
        // limit of 22050 / 8 = 2756.25 Hz.
        track.Whoosh(at + beat, 0.05, 2400, 2750, 0.05, 100 + bar);
        track.Whoosh(at + 2 * beat, 0.05, 2400, 2750, 0.04, 200 + bar);
    }
    // Pairs of note and length in beats. Each line adds up to 12 beats, 48 in all, matching the 16
    // bars; a longer tune would wrap round and sound over its own opening. The last three notes
    // are a pickup into the repeat.
    const std::pair<int, int> melody[] = {
        {72, 1}, {76, 1}, {79, 1}, {84, 2}, {79, 1}, {77, 1}, {74, 1}, {71, 1}, {79, 3},
        {74, 1}, {77, 1}, {79, 1}, {83, 2}, {79, 1}, {76, 1}, {79, 1}, {84, 1}, {84, 3},
        {72, 1}, {76, 1}, {79, 1}, {82, 2}, {79, 1}, {77, 1}, {81, 1}, {84, 1}, {81, 3},
        {79, 1}, {76, 1}, {72, 1}, {74, 1}, {77, 1}, {71, 1}, {72, 3}, {67, 1}, {71, 1}, {74, 1}};
    double at = 0;
    int index = 0;
    for (const auto& [note, beats] : melody) {
        track.Note(at, beats * beat * 0.9, Pitch(note), lead, 0.3);
        // Counts notes, not beats: the first, fourth, seventh and so on are doubled an octave
        // higher.
        if (index++ % 3 == 0) track.Note(at, 0.1, Pitch(note + 12), glock, 0.1);
        at += beats * beat;
    }
    return track;
}

Track Catch() {
    Track track(SampleRate, 0.22, false);
    const Timbre pop = Pop(), glock = Glockenspiel();
    // The pop glides up a fifth to note 91, the note the chime strikes 50 ms in, so the two join.
    track.Note(0.0, 0.04, Pitch(84), pop, 0.7, Pitch(91));
    track.Note(0.05, 0.06, Pitch(91), glock, 0.5);
    // The chime's release would run to 0.05 + 0.06 + 0.12 = 0.23 s, past the end at 0.22 s. Add
    // drops the excess and this fade smooths the cut.
    track.FadeEdges(0.003);
    return track;
}

Track GetPoint() {
    Track track(SampleRate, 0.42, false);
    const Timbre glock = Glockenspiel();
    const int notes[] = {76, 79, 84};
    // Notes start 60 ms apart but ring for 200 ms with their release, so they pile up into a
    // chord.
    for (int i = 0; i < 3; ++i) track.Note(i * 0.06, 0.08, Pitch(notes[i]), glock, 0.5);
    track.FadeEdges(0.003);
    return track;
}

// The point chime with a sparkle on top: a prize worth more than the others.
Track GetBonus() {
    Track track(SampleRate, 0.8, false);
    const Timbre glock = Glockenspiel(), brass = Brass();
    // The first three notes, their timing and their gain equal GetPoint's, so a change to one
    // chime belongs in the other too.
    const int notes[] = {76, 79, 84, 88};
    for (int i = 0; i < 4; ++i) track.Note(i * 0.06, 0.08, Pitch(notes[i]), glock, 0.5);
    for (const int note : {72, 76, 79}) track.Note(0.24, 0.3, Pitch(note), brass, 0.2);
    // Alternates between 96 and 91: i % 2 is 0, then 1, taking 5 off every second note.
    for (int i = 0; i < 6; ++i) track.Note(0.3 + i * 0.05, 0.04, Pitch(96 - (i % 2) * 5), glock, 0.18);
    track.FadeEdges(0.004);
    return track;
}

// A soft falling "wah": a ring that missed, not yet a loss.
Track Miss() {
    Track track(SampleRate, 0.4, false);
    const Timbre tuba = Tuba();
    track.Note(0.0, 0.12, Pitch(62), tuba, 0.5, Pitch(60));
    // Starts at 0.14 s, while the first note's release still runs until 0.18 s, so the two steps
    // slur together.
    track.Note(0.14, 0.18, Pitch(58), tuba, 0.5, Pitch(53));
    track.FadeEdges(0.004);
    return track;
}

// A low knock and a drop in pitch: one life fewer.
Track LoseLife() {
    Track track(SampleRate, 0.45, false);
    Timbre knock = Pop();
    knock.decay = 0.06;
    // From 110 Hz down to 55 Hz, an octave within 50 ms, which is heard as a thump rather than a
    // tune.
    track.Note(0.0, 0.05, Pitch(45), knock, 0.9, Pitch(33));
    track.Note(0.03, 0.3, Pitch(69), OrganStab(), 0.35, Pitch(57));
    track.FadeEdges(0.004);
    return track;
}

Track LevelUp() {
    Track track(SampleRate, 0.9, false);
    const Timbre brass = Brass(), glock = Glockenspiel();
    const int run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) track.Note(i * 0.08, 0.07, Pitch(run[i]), brass, 0.3);
    // 0.32 s is where a fifth note of the run would fall (4 * 0.08), so the chord lands in time.
    for (const int note : {72, 79, 84}) track.Note(0.32, 0.4, Pitch(note), brass, 0.22);
    track.Note(0.32, 0.1, Pitch(96), glock, 0.15);
    track.FadeEdges(0.005);
    return track;
}

// Three falling trombone steps, the last one held and wavering: the play is over.
Track GameEnd() {
    Track track(SampleRate, 1.5, false);
    Timbre trombone = Brass();
    // Applies to all four notes, but at 5.5 Hz a 0.24 s step holds barely more than one wave,
    // while the 0.5 s note holds nearly three.
    trombone.vibratoDepth = 0.012;
    const int steps[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) track.Note(i * 0.28, 0.24, Pitch(steps[i]), trombone, 0.35);
    track.Note(0.84, 0.5, Pitch(64), trombone, 0.35, Pitch(62));
    track.FadeEdges(0.005);
    return track;
}

// Quick coin ticks for as long as the display counts (half a second).
Track CoinCount() {
    Track track(SampleRate, 0.55, false);
    Timbre tick = Glockenspiel();
    // Only the decay is shortened; the 0.12 s release stays. The last tick therefore runs to 0.56
    // s, just past the end, and is cut under the fade.
    tick.decay = 0.03;
    for (int i = 0; i < 8; ++i) track.Note(i * 0.06, 0.02, Pitch(i % 2 ? 93 : 88), tick, 0.4);
    track.FadeEdges(0.003);
    return track;
}

Track SkinUnlock() {
    Track track(SampleRate, 1.1, false);
    const Timbre glock = Glockenspiel(), lead = Calliope();
    const int shimmer[] = {84, 88, 91, 96, 100, 103};
    for (int i = 0; i < 6; ++i) track.Note(i * 0.04, 0.05, Pitch(shimmer[i]), glock, 0.2);
    // Enters at 0.24 s, one step after the sixth shimmer note (6 * 0.04).
    for (const int note : {60, 64, 67, 72}) track.Note(0.24, 0.6, Pitch(note), lead, 0.18);
    track.FadeEdges(0.005);
    return track;
}

Track LoginBonus() {
    Track track(SampleRate, 1.0, false);
    const Timbre lead = Calliope(), glock = Glockenspiel();
    const std::pair<double, int> tune[] = {{0.0, 72}, {0.12, 76}, {0.24, 79}, {0.36, 77}, {0.48, 84}};
    for (const auto& [at, note] : tune) track.Note(at, 0.1, Pitch(note), lead, 0.3);
    // Lies under the tune's last note, which starts at the same moment, and outlasts it to close
    // the jingle.
    track.Note(0.48, 0.35, Pitch(76), lead, 0.2);
    track.Note(0.48, 0.1, Pitch(96), glock, 0.15);
    track.FadeEdges(0.005);
    return track;
}

// A lid popping off and a sparkle out of the box.
Track GetPresent() {
    Track track(SampleRate, 0.7, false);
    const Timbre glock = Glockenspiel();
    track.Note(0.0, 0.05, Pitch(60), Pop(), 0.8, Pitch(79));
    // The centre reaches Whoosh's limit of 2756.25 Hz about 0.69 of the way through and is held
    // there, so 4000 sets how fast it rises, not where it ends.
    track.Whoosh(0.02, 0.12, 1200, 4000, 0.5, 31);
    const int sparkle[] = {88, 91, 96, 100, 96};
    for (int i = 0; i < 5; ++i) track.Note(0.1 + i * 0.06, 0.05, Pitch(sparkle[i]), glock, 0.25);
    track.FadeEdges(0.004);
    return track;
}

// A quick march for the play at 150 beats a minute: 8 bars of 4 beats make
// exactly 12.8 seconds. A kick and a bass on the strong beats, chords on the
// weak ones, a hi-hat on every eighth and a reedy lead over it.
Track MainGameBgm() {
    const double beat = 60.0 / 150.0, eighth = beat / 2;
    const int bars = 8;
    Track track(SampleRate, bars * 4 * beat, true);
    const Chord g{43, {62, 67, 71}}, em{40, {59, 64, 67}}, c{48, {60, 64, 67}}, d{50, {62, 66, 69}};
    const Chord progression[bars] = {g, em, c, d, g, em, c, d};
    const Timbre tuba = Tuba(), stab = OrganStab(), reed = Reed();
    Timbre kick = Pop();
    kick.decay = 0.05;
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * 4 * beat;
        const Chord& chord = progression[bar];
        // Root on the first beat, a fifth above it on the third, within every bar.
        for (const int b : {0, 2}) {
            track.Note(at + b * beat, 0.05, Pitch(40), kick, 0.5, Pitch(28));
            track.Note(at + b * beat, beat * 0.7, Pitch(chord.root + (b ? 7 : 0)), tuba, 0.38);
        }
        for (const int b : {1, 3})
            for (const int tone : chord.tones) track.Note(at + b * beat, beat * 0.3, Pitch(tone), stab, 0.08);
        // Eighths on the beat are louder than those between. The seeds run from 300 to 363, one
        // for each hit.
        for (int e = 0; e < 8; ++e)
            track.Whoosh(at + e * eighth, 0.03, 2600, 2750, e % 2 ? 0.03 : 0.05, 300 + 8 * bar + e);
    }
    // Each line must add up to 16 eighths, 64 in all, to fill the 8 bars exactly.
    const std::pair<int, int> melody[] = {  // a note and its length in eighths, two bars a line
        {74, 2}, {71, 1}, {74, 1}, {79, 2}, {78, 1}, {76, 1}, {76, 2}, {71, 2}, {67, 2}, {71, 2},
        {72, 1}, {74, 1}, {76, 2}, {79, 2}, {76, 2}, {74, 3}, {72, 1}, {69, 2}, {66, 2},
        {74, 2}, {71, 1}, {74, 1}, {79, 2}, {83, 2}, {81, 2}, {79, 1}, {76, 1}, {79, 2}, {76, 2},
        {76, 1}, {79, 1}, {84, 2}, {81, 2}, {76, 2}, {78, 2}, {74, 2}, {69, 2}, {74, 2}};
    double at = 0;
    for (const auto& [note, eighths] : melody) {
        // An eighth sounds for 0.17 of its 0.2 s, and its 0.05 s release laps slightly over the
        // next note.
        track.Note(at, eighths * eighth * 0.85, Pitch(note), reed, 0.26);
        at += eighths * eighth;
    }
    return track;
}

}  // namespace Sfx
