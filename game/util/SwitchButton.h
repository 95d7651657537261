#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Util {

// A two-state button over one of the player's settings: its icon shows the
// stored setting, and a click flips the setting, saves it and flips the icon.
class SwitchButton : public Engine::Component {
public:
    // Editor-set: the icon that shows the state, and its two sprites.
    Engine::Ref<Engine::Image> imgIcon;
    std::shared_ptr<Engine::Sprite> spOn;
    std::shared_ptr<Engine::Sprite> spOff;

    bool IsActive() const { return isActive; }

    void ChangeActivity(bool isActive);
    // The click handler.
    void SwitchActivity();

protected:
    // Shows the stored setting.
    virtual void Initialize() = 0;
    // Flips the stored setting and saves the player record.
    virtual void UpdateData() = 0;

    void Awake() override;

private:
    bool isActive = false;
    Engine::Ref<Engine::Button> myButton;
    Engine::Subscription clickSubscription;
};

}  // namespace Util
