#include "game/login_bonus/Element.h"

#include <string>

#include "engine/ui/UiTweens.h"
#include "game/text/Texts.h"

namespace LoginBonus {

void Element::Awake() {
    if (Engine::Image* check = imgCheckIcon.Get()) check->SetEnabled(false);
    if (Engine::Image* background = imgBackground.Get()) originalBaseColor = background->GetColor();
}

void Element::OnDestroy() { acquireAnimation.Kill(); }

void Element::Initialize(int dayCount, int amount) {
    if (Engine::Label* day = dayLabel.Get()) day->SetText(Texts::Get(DayTextKey, {{"day", std::to_string(dayCount)}}));
    if (Engine::Label* coins = amountLabel.Get()) coins->SetText(std::to_string(amount));
}

void Element::PlayAcquireAnimation() {
    Engine::Image* check = imgCheckIcon.Get();
    Engine::Image* background = imgBackground.Get();
    if (!check || !background) return;
    check->SetEnabled(true);
    // The way back starts only once the flash has arrived; it holds the image
    // weakly, since the cell may be gone by then.
    Engine::Ref<Engine::Image> flashed(background);
    const Engine::Color original = originalBaseColor;
    Engine::Tween flash =
        Engine::UiTweens::ColorTo(*background, bgFlashColor, FlashSeconds).OnComplete([flashed, original] {
            if (Engine::Image* image = flashed.Get()) Engine::UiTweens::ColorTo(*image, original, FlashSeconds);
        });
    acquireAnimation.Kill();
    acquireAnimation = Engine::Sequence::Create();
    acquireAnimation.Append(Engine::UiTweens::Fade(*check, 1.f, CheckFadeSeconds))
        .Join(flash)
        .SetTarget(Engine::Ref<Element>(this));
}

}  // namespace LoginBonus
