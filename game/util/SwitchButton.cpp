/*
 * Keeps an icon in step with a setting that subclasses load in Initialize and flip in UpdateData.
 */
#include "game/util/SwitchButton.h"

#include "game/shell/RequireLinks.h"
#include "game/util/SiblingButton.h"

namespace Util {

void SwitchButton::Awake() {
    RequireLink(imgIcon, "SwitchButton", "imgIcon");
    // Runs before the button lookup, so the icon shows the stored state even on an object without
    // a button.
    Initialize();
    myButton = SiblingButton::Of(*this);
    if (!myButton) return;  // SiblingButton has said so
    clickSubscription = myButton->onClick.Subscribe([this] { SwitchActivity(); });
}

void SwitchButton::ChangeActivity(bool isActive) {
    this->isActive = isActive;
    imgIcon->SetSprite(isActive ? spOn : spOff);
}

void SwitchButton::SwitchActivity() {
    UpdateData();
    ChangeActivity(!isActive);
}

}  // namespace Util
