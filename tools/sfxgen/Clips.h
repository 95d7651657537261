#pragma once
#include "Synth.h"

namespace Sfx {

inline constexpr int SampleRate = 22050;

// The game's sound effects and its music, synthesised the same way on every run.
Track ButtonDefault();    // a short soft pop
Track RingThrow();        // a quick whoosh
Track UpdateHighscore();  // a happy fanfare
Track Catch();            // a bright plink: a prize went into the ring
Track GetPoint();         // a rising chime: points counted
Track GetBonus();         // the chime with a sparkle: a bonus prize's points
Track Miss();             // a soft falling "wah"
Track LoseLife();         // a knock and a drop
Track LevelUp();          // a short brass run
Track GameEnd();          // a sad trombone
Track CoinCount();        // coin ticks, half a second
Track SkinUnlock();       // a shimmer and a chord
Track LoginBonus();       // a cheerful jingle
Track GetPresent();       // a lid popping off and a sparkle
Track DefaultBgm();       // a fairground waltz that loops without a seam (title, skins)
Track MainGameBgm();      // a quick march that loops without a seam (the play)

}  // namespace Sfx
