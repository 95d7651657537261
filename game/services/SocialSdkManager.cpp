/*
 * Logs the app's activation at once if the SDK is already initialized, otherwise from the callback
 * given to Initialize.
 */
#include "game/services/SocialSdkManager.h"

#include "sdk/social/SocialSdk.h"

void SocialSdkManager::Awake() {
    if (!RegisterPersistent()) return;
    Sdk::SocialSdk& sdk = Sdk::SocialSdk::Current();
    if (sdk.IsInitialized())
        sdk.LogAppActivation();
    else
        sdk.Initialize(&SocialSdkManager::OnInitComplete);
}

void SocialSdkManager::OnInitComplete() { Sdk::SocialSdk::Current().LogAppActivation(); }
