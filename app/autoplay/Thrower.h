#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/autoplay/FieldWatch.h"
#include "app/autoplay/PlayContext.h"
#include "app/autoplay/ThrowPlanner.h"

namespace Engine {
class Camera;
}

namespace MainGame {
class Ring;
}

namespace AutoPlay {

// The throwing hand shared by the main game and the tutorial: once the ring
// waits it takes a moment, decides whether this throw is aimed (by its
// skill) or short on purpose, waits for a sure chance at a prize, swipes,
// and follows the ring to see how the throw ended.
class Thrower {
public:
    // A throw is sure enough with this much sideways room at the prize.
    static constexpr float SureMargin = 0.1f;
    // After this long without a sure chance it takes the best there is.
    static constexpr int PatienceFrames = 180;
    // After this long without any chance it throws short and tries again.
    static constexpr int GiveUpFrames = 600;

    // The press and the release on screen for a swipe of the ring waiting at
    // `spawn`: the press at the ring's height, half the swipe to the side, so
    // that the finger crosses the ring, all kept on the screen.
    static std::pair<Engine::Vector2, Engine::Vector2> OnScreen(const Engine::Camera& camera, Engine::Vector2 spawn,
                                                                Engine::Vector2 swipe);

    void Reset();
    // Every frame of the ring's scene; `difficulty` is 0 where there is none.
    void Observe(std::int64_t frame, int difficulty) { watch_.Observe(frame, difficulty); }
    // Every frame of the ring's scene in which the finger is free.
    void Step(PlayContext& context, const MainGame::Ring& ring, int difficulty);
    // A throw is on its way and its end not seen yet.
    bool IsWatching() const { return phase_ == Phase::Watching; }

private:
    enum class Phase { WaitingForRing, Thinking, Watching };

    void Think(PlayContext& context, const MainGame::Ring& ring, int difficulty);
    static const ThrowPlan* Choose(const std::vector<ThrowPlan>& plans, std::int64_t waitedFrames);
    void Throw(PlayContext& context, const MainGame::Ring& ring, const ThrowPlan& plan, bool isAimed, int difficulty);
    void Watch(PlayContext& context, const MainGame::Ring& ring);
    void Settle(PlayContext& context, bool isSuccess, const char* how);

    FieldWatch watch_;
    Phase phase_ = Phase::WaitingForRing;
    std::int64_t readyAt_ = 0;
    std::int64_t thinkingSince_ = 0;
    bool isAimedTurn_ = true;
    // The throw being watched.
    bool isAimed_ = false;
    bool hasFlown_ = false;
    int throwDifficulty_ = 0;
    std::int64_t releaseFrame_ = 0;
};

}  // namespace AutoPlay
