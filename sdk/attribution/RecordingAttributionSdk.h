#pragma once
#include <string>
#include <vector>

#include "sdk/attribution/AttributionSdk.h"

namespace Sdk {

// The attribution SDK of this build, which has nothing to report to: it
// keeps every call, so that a run or a test can read how the SDK was
// started, and logs each one. The developer key is a secret: the log says
// only whether one was given.
class RecordingAttributionSdk final : public AttributionSdk {
public:
    struct Call {
        std::string operation;  // "SetDeveloperKey", "SetAppId" or "Launch"
        std::vector<std::string> arguments;

        bool operator==(const Call&) const = default;
    };

    RecordingAttributionSdk() = default;
    RecordingAttributionSdk(const RecordingAttributionSdk&) = delete;
    RecordingAttributionSdk& operator=(const RecordingAttributionSdk&) = delete;

    void SetDeveloperKey(const std::string& developerKey) override;
    void SetAppId(const std::string& appId) override;
    void Launch(const std::string& developerKey, const std::string& callbackReceiverName) override;

    const std::vector<Call>& Calls() const { return calls_; }
    bool IsLaunched() const { return isLaunched_; }

private:
    std::vector<Call> calls_;
    bool isLaunched_ = false;
};

}  // namespace Sdk
