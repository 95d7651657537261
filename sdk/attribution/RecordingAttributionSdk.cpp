/*
 * Appends each call with its arguments to a list, in call order, and logs it. Launch goes by the
 * key it is given, not by one set earlier through SetDeveloperKey, and once a launch has succeeded
 * nothing here clears the flag.
 */
#include "sdk/attribution/RecordingAttributionSdk.h"

#include "engine/core/Log.h"

namespace Sdk {

void RecordingAttributionSdk::SetDeveloperKey(const std::string& developerKey) {
    calls_.push_back({"SetDeveloperKey", {developerKey}});
    Engine::Log::Info(developerKey.empty() ? "Attribution SDK: empty developer key set" : "Attribution SDK: developer key set");
}

void RecordingAttributionSdk::SetAppId(const std::string& appId) {
    calls_.push_back({"SetAppId", {appId}});
    Engine::Log::Info("Attribution SDK: app id " + appId);
}

// Without a key a real SDK would not track: the stand-in says so and stays off.
void RecordingAttributionSdk::Launch(const std::string& developerKey, const std::string& callbackReceiverName) {
    // Recorded before the key is checked, so a refused launch appears in Calls as well.
    calls_.push_back({"Launch", {developerKey, callbackReceiverName}});
    if (developerKey.empty()) {
        Engine::Log::Error("Attribution SDK: launched without a developer key; tracking stays off");
        return;
    }
    isLaunched_ = true;
    Engine::Log::Info("Attribution SDK: launched, reporting to \"" + callbackReceiverName + "\"");
}

}  // namespace Sdk
