/*
 * Answers the social SDK's calls locally, noting each in order before acting on it.
 */
#include "sdk/social/RecordingSocialSdk.h"

#include "engine/core/Log.h"

namespace Sdk {

bool RecordingSocialSdk::IsInitialized() {
    calls_.push_back("IsInitialized");
    return isInitialized_;
}

void RecordingSocialSdk::Initialize(std::function<void()> onInitComplete) {
    calls_.push_back("Initialize");
    // Set before the callback, which runs inside this call and may itself ask IsInitialized.
    isInitialized_ = true;
    Engine::Log::Info("Social SDK: initialised");
    if (onInitComplete) onInitComplete();
}

void RecordingSocialSdk::LogAppActivation() {
    calls_.push_back("LogAppActivation");
    Engine::Log::Info("Social SDK: app activation logged");
}

}  // namespace Sdk
