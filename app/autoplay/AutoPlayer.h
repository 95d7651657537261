#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "app/autoplay/PointerGesture.h"
#include "engine/core/Ref.h"

namespace Engine {
class InputState;
class Runtime;
}  // namespace Engine

namespace AutoPlay {

class AutoPlayRecord;
class ScenePlayer;

// The built-in player. It plays the game as a person would, through the
// same input path as the platform's events and the scripted input: it looks
// at the running scene (the ring, the prizes, the buttons it can reach) and
// acts only by pressing, moving and releasing its finger. Everything it does
// is logged at info level; its record is in the state file under "AutoPlayer".
class AutoPlayer {
public:
    static constexpr float DefaultSkill = 0.85f;

    // `skill` (0..1) is the share of throws it aims; `seed` makes its choices repeatable.
    AutoPlayer(float skill, std::uint64_t seed);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // At the start of every frame, after the platform's events.
    void Drive(Engine::Runtime& runtime, Engine::InputState& input, std::int64_t frame);

private:
    AutoPlayRecord& RecordOf(Engine::Runtime& runtime);
    ScenePlayer* PlayerFor(const std::string& sceneName);

    float skill_;
    std::mt19937_64 random_;
    PointerGesture gesture_;
    Engine::Ref<AutoPlayRecord> record_;
    std::map<std::string, std::unique_ptr<ScenePlayer>> players_;
    std::string sceneName_;
};

}  // namespace AutoPlay
