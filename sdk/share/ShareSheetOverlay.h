#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "sdk/share/ShareSheet.h"

namespace Sdk {

// The desktop's share sheet on screen: a dimmed screen that catches every
// press, with a card showing the screenshot, the text and the link, and the
// buttons "ShareCopy" (the text and the link to the clipboard),
// "ShareOpenFolder" (the picture's folder in the file manager) and
// "ShareClose".
class ShareSheetOverlay : public Engine::Component {
public:
    static constexpr const char* ObjectName = "ShareSheet";
    // Over the house ads, under the scene changer's cover.
    static constexpr int CanvasSortingOrder = 25000;

    explicit ShareSheetOverlay(ShareRequest request) : request_(std::move(request)) {}

    const ShareRequest& Request() const { return request_; }

    // The text and the link, one per line, as a share would post them.
    std::string ClipboardText() const;
    // The folder that holds the picture, as a file:// URL.
    std::string FolderUrl() const;

    void CopyToClipboard();
    void OpenImageFolder();
    void Close();

protected:
    void Awake() override;

private:
    ShareRequest request_;
    Engine::Ref<Engine::Label> copyLabel_;
    std::vector<Engine::Subscription> buttonSubscriptions_;
};

}  // namespace Sdk
