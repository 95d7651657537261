#include "sdk/attribution/AttributionSdk.h"

#include "sdk/attribution/RecordingAttributionSdk.h"

namespace Sdk {
namespace {
AttributionSdk* gInstalled = nullptr;
}  // namespace

// An SDK that goes away stops being the current one.
AttributionSdk::~AttributionSdk() {
    if (gInstalled == this) gInstalled = nullptr;
}

AttributionSdk& AttributionSdk::Current() {
    static RecordingAttributionSdk standIn;
    return gInstalled ? *gInstalled : standIn;
}

void AttributionSdk::Use(AttributionSdk* sdk) { gInstalled = sdk; }

}  // namespace Sdk
