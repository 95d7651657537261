/*
 * Fills in one day cell and marks it taken, either at once or with an animation. Awake has to run
 * first: it checks the links the other methods dereference and stores the background colour that
 * the flash later returns to.
 */
#include "game/login_bonus/Element.h"

#include <string>

#include "engine/ui/UiTweens.h"
#include "game/shell/RequireLinks.h"
#include "game/text/Texts.h"

namespace LoginBonus {

void Element::Awake() {
    RequireLink(dayLabel, "LoginBonus::Element", "dayLabel");
    RequireLink(amountLabel, "LoginBonus::Element", "amountLabel");
    RequireLink(imgCheckIcon, "LoginBonus::Element", "imgCheckIcon");
    RequireLink(imgBackground, "LoginBonus::Element", "imgBackground");
    imgCheckIcon->SetEnabled(false);
    // Read before any flash can run, so a colour from the middle of a flash is never taken for the
    // resting one.
    originalBaseColor = imgBackground->GetColor();
}

void Element::OnDestroy() { acquireAnimation.Kill(); }

void Element::Initialize(int dayCount, int amount) {
    dayLabel->SetText(Texts::Get(DayTextKey, {{"day", std::to_string(dayCount)}}));
    amountLabel->SetText(std::to_string(amount));
}

void Element::ShowAcquired() {
    imgCheckIcon->SetEnabled(true);
    imgCheckIcon->SetAlpha(1);
}

void Element::PlayAcquireAnimation() {
    Engine::Image& check = *imgCheckIcon;
    Engine::Image& background = *imgBackground;
    check.SetEnabled(true);
    // The way back starts only once the flash has arrived; it holds the image
    // weakly, since the cell may be gone by then.
    Engine::Ref<Engine::Image> flashed = imgBackground;
    // Copied so that the callback holds the colour itself and does not reach through `this`.
    const Engine::Color original = originalBaseColor;
    Engine::Tween flash =
        Engine::UiTweens::ColorTo(background, bgFlashColor, FlashSeconds).OnComplete([flashed, original] {
            if (Engine::Image* image = flashed.Get()) Engine::UiTweens::ColorTo(*image, original, FlashSeconds);
        });
    // An earlier run is stopped before its handle is replaced, since OnDestroy can only kill the
    // sequence held here.
    acquireAnimation.Kill();
    acquireAnimation = Engine::Sequence::Create();
    acquireAnimation.Append(Engine::UiTweens::Fade(check, 1.f, CheckFadeSeconds))
        .Join(flash)
        .SetTarget(Engine::Ref<Element>(this));
}

}  // namespace LoginBonus
