#include "sdk/share/ShareSheet.h"

#include "sdk/share/DesktopShareSheet.h"

namespace Sdk {
namespace {
ShareSheet* gInstalled = nullptr;
}  // namespace

// A sheet that goes away stops being the current one.
ShareSheet::~ShareSheet() {
    if (gInstalled == this) gInstalled = nullptr;
}

ShareSheet& ShareSheet::Current() {
    static DesktopShareSheet standIn;
    return gInstalled ? *gInstalled : standIn;
}

void ShareSheet::Use(ShareSheet* sheet) { gInstalled = sheet; }

}  // namespace Sdk
