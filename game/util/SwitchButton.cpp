#include "game/util/SwitchButton.h"

#include "game/util/SiblingButton.h"

namespace Util {

void SwitchButton::Awake() {
    Initialize();
    myButton = SiblingButton::Of(*this);
    if (Engine::Button* button = myButton.Get()) clickSubscription = button->onClick.Subscribe([this] { SwitchActivity(); });
}

void SwitchButton::ChangeActivity(bool isActive) {
    this->isActive = isActive;
    if (Engine::Image* icon = imgIcon.Get()) icon->SetSprite(isActive ? spOn : spOff);
}

void SwitchButton::SwitchActivity() {
    UpdateData();
    ChangeActivity(!isActive);
}

}  // namespace Util
