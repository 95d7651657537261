#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "app/autoplay/FieldView.h"

namespace MainGame {
class Prize;
class Ring;
}  // namespace MainGame

namespace AutoPlay {

// The player's eyes on the field: it reads the ring, the lanes and the prizes
// of the running scene as the screen shows them, and watches the prizes turn
// to learn each lane's rhythm, so that a throw can lead a prize that will
// have turned by the time the ring comes down.
class FieldWatch {
public:
    // Periodic turns come no quicker than this.
    static constexpr float MinTurnPeriodSeconds = 2.f;
    // Two gaps between turns this close (in frames) make a rhythm.
    static constexpr int RhythmTolerance = 2;

    // Once a frame, with the play's difficulty (0 where there is none): a
    // rise of difficulty may turn prizes and restart their rhythm.
    void Observe(std::int64_t frame, int difficulty);
    // The field as it stands; none without a camera or a physics world.
    std::optional<FieldView> Snapshot(const MainGame::Ring& ring, std::int64_t frame) const;
    void Forget();

private:
    struct Rhythm {
        bool isReverse = false;
        bool hasTurned = false;           // it has turned by itself before
        std::int64_t lastTurnFrame = -1;  // or the rise that may have restarted its rhythm
        int lastGap = 0;
        int gapBefore = 0;
    };

    void NoteRise(std::int64_t frame);
    void NoteDirection(const MainGame::Prize& prize, std::int64_t frame);
    void ForeseeTurns(const Rhythm& rhythm, std::int64_t frame, float frameSeconds, FieldTarget& target) const;

    std::map<int, Rhythm> rhythms_;  // by the prize's index
    int difficulty_ = 0;
};

}  // namespace AutoPlay
