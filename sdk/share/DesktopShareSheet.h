#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/share/ShareSheet.h"

namespace Sdk {

class ShareSheetOverlay;

// The share sheet of the desktop build. A desktop has no apps to share with,
// so with a window it opens an in-game sheet over the screen that shows what
// would be shared and lets the player copy the text and the link or open the
// picture's folder. Headless it only keeps the request. Every request is
// kept either way, so that a scripted run or a test can read what was shared.
class DesktopShareSheet final : public ShareSheet {
public:
    DesktopShareSheet() = default;
    DesktopShareSheet(const DesktopShareSheet&) = delete;
    DesktopShareSheet& operator=(const DesktopShareSheet&) = delete;

    bool Share(const ShareRequest& request) override;

    const std::vector<ShareRequest>& Requests() const { return requests_; }
    // The in-game sheet while it is open.
    ShareSheetOverlay* Overlay() const { return overlay_.Get(); }

private:
    void Open(const ShareRequest& request);

    std::vector<ShareRequest> requests_;
    Engine::Ref<ShareSheetOverlay> overlay_;
};

}  // namespace Sdk
