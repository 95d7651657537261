#pragma once
#include <functional>

namespace Sdk {

// What the game asks of a social SDK: to be started once per run and to be
// told that the app was activated. The game passes no hide-app callback and
// no stored authorisation, and reads nothing back. A real SDK's adapter
// implements this; in this build the recording stand-in does
// (RecordingSocialSdk).
class SocialSdk {
public:
    virtual ~SocialSdk();

    // True once the SDK was started in this run.
    virtual bool IsInitialized() = 0;
    // Starts the SDK; `onInitComplete` runs once it is ready.
    virtual void Initialize(std::function<void()> onInitComplete) = 0;
    virtual void LogAppActivation() = 0;

    // The SDK the game talks to: the one installed, else the recording stand-in.
    static SocialSdk& Current();
    static void Use(SocialSdk* sdk);  // nullptr: the recording stand-in
};

}  // namespace Sdk
