#pragma once
#include <string>
#include <vector>

#include "sdk/social/SocialSdk.h"

namespace Sdk {

// The social SDK of this build, which has no network to reach: it is ready
// as soon as it is initialised, keeps every call, so that a run or a test
// can read how the SDK was started, and logs each one.
class RecordingSocialSdk final : public SocialSdk {
public:
    RecordingSocialSdk() = default;
    RecordingSocialSdk(const RecordingSocialSdk&) = delete;
    RecordingSocialSdk& operator=(const RecordingSocialSdk&) = delete;

    bool IsInitialized() override;
    void Initialize(std::function<void()> onInitComplete) override;
    void LogAppActivation() override;

    // "IsInitialized", "Initialize" and "LogAppActivation", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
    bool isInitialized_ = false;
};

}  // namespace Sdk
