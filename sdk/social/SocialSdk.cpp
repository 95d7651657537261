#include "sdk/social/SocialSdk.h"

#include "sdk/social/RecordingSocialSdk.h"

namespace Sdk {
namespace {
SocialSdk* gInstalled = nullptr;
}  // namespace

// An SDK that goes away stops being the current one.
SocialSdk::~SocialSdk() {
    if (gInstalled == this) gInstalled = nullptr;
}

SocialSdk& SocialSdk::Current() {
    static RecordingSocialSdk standIn;
    return gInstalled ? *gInstalled : standIn;
}

void SocialSdk::Use(SocialSdk* sdk) { gInstalled = sdk; }

}  // namespace Sdk
