#pragma once
#include <string>

namespace Sdk {

// What the game asks of a mobile attribution SDK: to be started once per
// run. It reports back to its own callback object, named at launch; the
// game reads nothing back. A real SDK's adapter implements this; in this
// build the recording stand-in does (RecordingAttributionSdk).
class AttributionSdk {
public:
    virtual ~AttributionSdk();

    virtual void SetDeveloperKey(const std::string& developerKey) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    // Starts tracking; nothing is awaited.
    virtual void Launch(const std::string& developerKey, const std::string& callbackReceiverName) = 0;

    // The SDK the game talks to: the one installed, else the recording stand-in.
    static AttributionSdk& Current();
    static void Use(AttributionSdk* sdk);  // nullptr: the recording stand-in
};

}  // namespace Sdk
