/*
 * Records and logs each share request, then shows it in an in-game overlay if the running game has
 * a window. A headless run counts as a success without an overlay; with no game running the share
 * fails, but its request is still recorded.
 */
#include "sdk/share/DesktopShareSheet.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "sdk/share/ShareSheetOverlay.h"

namespace Sdk {

bool DesktopShareSheet::Share(const ShareRequest& request) {
    requests_.push_back(request);
    Engine::Log::Info("Share sheet: " + request.imagePath.string() + " with " + request.url);
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime) {
        Engine::Log::Error("Share sheet: no game runs to show it in");
        return false;
    }
    if (!runtime->IsHeadless()) Open(request);
    return true;
}

// One sheet at a time: a new share replaces the one still open.
void DesktopShareSheet::Open(const ShareRequest& request) {
    // Closed before overlay_ is pointed at the new sheet and loses the old one.
    if (ShareSheetOverlay* open = overlay_.Get()) open->Close();
    Engine::SceneObject& object = Engine::CreateObject(ShareSheetOverlay::ObjectName);
    overlay_ = &object.AddComponent<ShareSheetOverlay>(request);
}

}  // namespace Sdk
