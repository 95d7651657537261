#pragma once
#include <cstddef>
#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/core/Math.h"
#include "game/data/model/PrizeKind.h"
#include "game/main_game/Ring.h"

namespace MainGame {

// The last throws of a scene, as the state file shows them: what the finger
// did, how high the ring rose, which lane was armed, how the throw ended and
// what it paid. Enough to tell from outside whether a throw paid the prize
// the ring caught.
class ThrowLog {
public:
    static constexpr std::size_t MaxThrows = 50;

    struct CaughtPrize {
        Data::Model::PrizeKind kind = Data::Model::PrizeKind::Normal;
        int id = 0;
        int score = 0;
    };
    struct Record {
        Ring::Swipe swipe;
        Engine::Vector3 top;  // the reach point where the fall started
        int lane = -1;        // armed lane, -1 for none
        Ring::ThrowEndType outcome = Ring::ThrowEndType::Failure;
        std::optional<CaughtPrize> prize;
        int bonusScore = 0;
        long long points = 0;
    };

    // A throw that has ended; the oldest goes beyond MaxThrows.
    void Add(const Record& record);
    // The points the last throw paid when it settled.
    void SetLastPoints(long long points);
    const std::deque<Record>& Records() const { return records; }
    nlohmann::ordered_json ToJson() const;

private:
    std::deque<Record> records;
};

}  // namespace MainGame
