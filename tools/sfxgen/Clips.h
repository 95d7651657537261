#pragma once
#include "Synth.h"

namespace Sfx {

inline constexpr int SampleRate = 22050;

// The game's sound effects and its music, synthesised the same way on every run.
Track ButtonDefault();    // a short soft pop
Track RingThrow();        // a quick whoosh
Track UpdateHighscore();  // a happy fanfare
Track DefaultBgm();       // a fairground waltz that loops without a seam

}  // namespace Sfx
