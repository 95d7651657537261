#include "game/title/PresentButton.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/RequireLinks.h"
#include "game/util/SiblingButton.h"

namespace Title {
namespace {

constexpr std::int64_t SecondsPerHour = 3600;

// The audio manager is a boot object: a screen built on its own in a test has none.
void LoadReceiptSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Get_Present);
}

void PlayReceiptSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Get_Present);
}

}  // namespace

void PresentButton::Awake() {
    RequireLink(timer, "PresentButton", "timer");
    RequireLink(imgIcon, "PresentButton", "imgIcon");
    myButton = Util::SiblingButton::Of(*this);
    if (!myButton) return;  // SiblingButton has said so
    clickSubscription = myButton->onClick.Subscribe([this] { ReceivePresent(); });
}

void PresentButton::Start() {
    LoadReceiptSound();
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.HoldClockSetBack();
    if (player.IsReceivablePresent())
        Activate();
    else
        Refresh();
}

void PresentButton::OnDestroy() {
    iconAnimation.Kill();
}

std::string PresentButton::CountdownText() const {
    const Engine::Label& label = *timer->timeLabel;
    return label.Enabled() ? label.Text() : std::string();
}

void PresentButton::Refresh() {
    isReceivable = false;
    const std::string& stored = PlayerDataManager::Instance().LastPresentReceivedTime();
    const std::optional<Engine::LocalDateTime> received = Engine::LocalDateTime::Parse(stored);
    // The record counts a present time it cannot read as never taken: so does the button.
    if (!received) {
        Activate();
        return;
    }
    // A time later than now was held to now when the scene started (and a
    // receipt stores now), so the countdown is never longer than the interval.
    const Engine::LocalDateTime now = Engine::Clock::Now();
    const Engine::LocalDateTime target = Engine::LocalDateTime::FromSeconds(
        received->ToSeconds() + PlayerDataManager::PresentIntervalHours * SecondsPerHour);
    timer->BeginCountdown(now, target, [this] { Activate(); });
}

void PresentButton::Activate() {
    isReceivable = true;
    SetupIconAnimation();
}

void PresentButton::ReceivePresent() {
    if (!isReceivable) return;
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.ReceivePresent();
    player.Save();
    PlayReceiptSound();
    iconAnimation.Kill();
    Refresh();
}

// Rests a second, then swells and rocks for half a second, over and over;
// the curves bring the icon back to rest by the end of each move. Killing it
// puts the icon back as it was.
void PresentButton::SetupIconAnimation() {
    Engine::Transform& iconTransform = imgIcon->GetTransform();
    Engine::Ref<Engine::Image> animated = imgIcon;
    iconAnimation.Kill();
    iconAnimation = Engine::Sequence::Create();
    iconAnimation.AppendInterval(IconRestSeconds)
        .Append(Engine::TransformTweens::Scale(iconTransform, IconScale, IconMoveSeconds).SetEase(scaleCurve))
        .Join(Engine::TransformTweens::RotateZ(iconTransform, IconTurnDegrees, IconMoveSeconds,
                                               Engine::RotateMode::Shortest)
                  .SetRelative()
                  .SetEase(rotateCurve))
        .SetLoops(Engine::TweenNode::kEndless, Engine::LoopType::Restart)
        .SetTarget(animated)
        .OnKill([animated] {
            Engine::Image* image = animated.Get();
            if (!image) return;
            image->GetTransform().SetLocalScale({1, 1, 1});
            image->GetTransform().SetLocalRotationZ(0);
        })
        .Play();
}

}  // namespace Title
