#include "game/util/sns/ReviewButton.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Notice.h"
#include "game/shell/GameSettings.h"
#include "game/util/SiblingButton.h"
#include "game/util/sns/SnsNotices.h"

namespace Util::Sns {

void ReviewButton::Awake() {
    myButton = SiblingButton::Of(*this);
    if (!myButton) return;  // SiblingButton has said so
    clickSubscription = myButton->onClick.Subscribe(&ReviewButton::OnClick);
}

// The opener logs why it failed; the player hears that it did.
void ReviewButton::OnClick() {
    const std::string& url = GameSettings::Current().StorePageUrl();
    if (url.empty()) Engine::Log::Error("Review: no store page is set in the settings");
    const auto tell = [] { Engine::Notice::Show(SnsNotices::StorePageUnavailable); };
    if (url.empty() || !Engine::Device::OpenURL(url, tell)) tell();
}

}  // namespace Util::Sns
