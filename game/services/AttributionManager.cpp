#include "game/services/AttributionManager.h"

#include "game/shell/GameSettings.h"
#include "sdk/attribution/AttributionSdk.h"

void AttributionManager::Awake() { RegisterPersistent(); }

// A duplicate is still there until the end of its first frame: it must not
// start the SDK a second time.
void AttributionManager::Start() {
    if (isCreated) return;
    const GameSettings& settings = GameSettings::Current();
    Sdk::AttributionSdk& sdk = Sdk::AttributionSdk::Current();
    sdk.SetDeveloperKey(settings.AttributionDeveloperKey());
    sdk.SetAppId(settings.AttributionAppId());
    sdk.Launch(settings.AttributionDeveloperKey(), settings.AttributionCallbackReceiverName());
}
