#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace LoginBonus {

// One day cell of the login bonus week: its day, its coins, and the check
// and flash that mark the day taken.
class Element : public Engine::Component {
public:
    static constexpr const char* DayTextKey = "title.loginBonus.day";
    static constexpr float CheckFadeSeconds = 0.5f;
    static constexpr float FlashSeconds = 0.2f;  // to the flash colour, and as long again back

    // Editor-set.
    Engine::Ref<Engine::Label> dayLabel;
    Engine::Ref<Engine::Label> amountLabel;
    Engine::Ref<Engine::Image> imgCheckIcon;
    Engine::Ref<Engine::Image> imgBackground;
    Engine::Color bgFlashColor = Engine::Color::White();

    // The background's colour when the cell was created, which the flash returns to.
    Engine::Color OriginalBaseColor() const { return originalBaseColor; }

    // The day's text with its number ("DAY1"), and the amount in decimal.
    void Initialize(int dayCount, int amount);
    // Shows the check fading in while the background flashes.
    void PlayAcquireAnimation();
    // Shows the check at once: a day taken earlier this week.
    void ShowAcquired();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Color originalBaseColor = Engine::Color::White();
    Engine::Sequence acquireAnimation;
};

}  // namespace LoginBonus
