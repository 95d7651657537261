#include "game/util/sns/ReviewButton.h"

#include "engine/platform/Device.h"
#include "game/shell/GameSettings.h"
#include "game/util/SiblingButton.h"

namespace Util::Sns {

void ReviewButton::Awake() {
    myButton = SiblingButton::Of(*this);
    if (!myButton) return;  // SiblingButton has said so
    clickSubscription = myButton->onClick.Subscribe(&ReviewButton::OnClick);
}

void ReviewButton::OnClick() { Engine::Device::OpenURL(GameSettings::Current().StorePageUrl()); }

}  // namespace Util::Sns
