/*
 * Each frame the scene player registered under the active scene's name gets to look and, when no
 * gesture is in progress, to act; then the pointer events that are due go to the input. The
 * gesture, the random source and the record are held here and lent out through a PlayContext built
 * anew each frame, so they carry over from scene to scene.
 */
#include "app/autoplay/AutoPlayer.h"

#include <algorithm>

#include "app/autoplay/AutoPlayRecord.h"
#include "app/autoplay/MainGamePlayer.h"
#include "app/autoplay/PlayContext.h"
#include "app/autoplay/SkinPlayer.h"
#include "app/autoplay/TitlePlayer.h"
#include "app/autoplay/TutorialPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace AutoPlay {

AutoPlayer::AutoPlayer(float skill, std::uint64_t seed) : skill_(std::clamp(skill, 0.f, 1.f)), random_(seed) {
    players_["Tutorial"] = std::make_unique<TutorialPlayer>();
    players_["Title"] = std::make_unique<TitlePlayer>();
    players_["MainGame"] = std::make_unique<MainGamePlayer>();
    players_["Skin"] = std::make_unique<SkinPlayer>();
}

AutoPlayer::~AutoPlayer() = default;

AutoPlayRecord& AutoPlayer::RecordOf(Engine::Runtime& runtime) {
    // The record is made on first use, and again whenever the reference yields nothing.
    if (AutoPlayRecord* record = record_.Get()) return *record;
    Engine::SceneObject& object = runtime.Survivors().CreateObject("AutoPlayer");
    AutoPlayRecord& record = object.AddComponent<AutoPlayRecord>();
    record_ = &record;
    return record;
}

ScenePlayer* AutoPlayer::PlayerFor(const std::string& sceneName) {
    const auto player = players_.find(sceneName);
    return player == players_.end() ? nullptr : player->second.get();
}

void AutoPlayer::Drive(Engine::Runtime& runtime, Engine::InputState& input, std::int64_t frame) {
    PlayContext context(frame, gesture_, random_, RecordOf(runtime), skill_);
    const std::string sceneName = runtime.ActiveScene() ? runtime.ActiveScene()->Name() : std::string();
    ScenePlayer* player = PlayerFor(sceneName);
    // A scene without a player still updates the name, so coming back from it counts as entering
    // again.
    if (sceneName != sceneName_) {
        sceneName_ = sceneName;
        if (player) player->Enter(context);
    }
    if (player) player->Observe(context);
    if (player && !gesture_.IsBusy()) player->Step(context);
    // Fed last, so that a gesture queued by Step gets its press delivered in this same frame.
    gesture_.Feed(input, frame);
}

}  // namespace AutoPlay
