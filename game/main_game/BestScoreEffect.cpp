/*
 * Plays a caption, two particle emitters, a sound and a vibration together on one call. Awake
 * hides the caption and stops the emitters, and Start moves them into place and loads the sound,
 * so Play only has to trigger what is ready.
 */
#include "game/main_game/BestScoreEffect.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiTweens.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/RequireLinks.h"
#include "game/shell/AudioManager.h"

namespace {
// Only x changes; the height and depth set in the scene are kept.
void MoveToWorldX(Engine::ParticleSystem& emitter, float x) {
    Engine::Transform& transform = emitter.GetTransform();
    const Engine::Vector3 position = transform.Position();
    transform.SetPosition({x, position.y, position.z});
}
}  // namespace

void BestScoreEffect::Awake() {
    RequireLink(bestLabel, "BestScoreEffect", "bestLabel");
    RequireLink(crackerLeft, "BestScoreEffect", "crackerLeft");
    RequireLink(crackerRight, "BestScoreEffect", "crackerRight");
    bestLabel->SetAlpha(0);
    crackerLeft->Stop();
    crackerRight->Stop();
}

void BestScoreEffect::Start() {
    PlaceCrackersBeyondScreenEdges();
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Update_Highscore);
}

// Viewport x runs from 0 at the left edge to 1 at the right. If those fall at world x -3 and 3,
// the emitters go to -4 and 4. Without a main camera they stay where the scene put them.
void BestScoreEffect::PlaceCrackersBeyondScreenEdges() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const float left = camera->ViewportToWorldPoint({0, 0}).x;
    const float right = camera->ViewportToWorldPoint({1, 0}).x;
    MoveToWorldX(*crackerLeft, left - CrackerEdgeOffset);
    MoveToWorldX(*crackerRight, right + CrackerEdgeOffset);
}

void BestScoreEffect::Play() {
    PlayLabelAnimation();
    crackerLeft->Play();
    crackerRight->Play();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Update_Highscore);
    if (PlayerDataManager::Instance().IsActiveVibrate() && Engine::Device::IsVibrationSupported())
        Engine::Device::Vibrate();
}

// The caption is visible for 1.5 s in all: 0.25 s in, 1 s held and 0.25 s out.
void BestScoreEffect::PlayLabelAnimation() {
    Engine::Sequence::Create()
        .Append(Engine::UiTweens::Fade(*bestLabel, 1, FadeSeconds))
        .AppendInterval(HoldSeconds)
        .Append(Engine::UiTweens::Fade(*bestLabel, 0, FadeSeconds));
}
