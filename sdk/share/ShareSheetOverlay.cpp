/*
 * Shows a share request as a sheet and carries out what its three buttons ask for. Awake has the
 * layout build the sheet on this component's own object, keeps the copy label and ties the presses
 * to the public methods. The clipboard text and the folder URL are worked out from request_ at
 * each call, so nothing has to be kept in step with it.
 */
#include "sdk/share/ShareSheetOverlay.h"

#include <SDL.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "sdk/share/ShareSheetLayout.h"

namespace Sdk {
namespace {

bool IsUnreservedInUrlPath(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

// A data directory may hold spaces or non-ASCII names: those are escaped, so
// the file manager is handed one well-formed URL.
std::string PercentEncoded(const std::string& path) {
    std::string encoded;
    // Read as unsigned: a negative char would reach %02X as a value such as FFFFFFC3, not C3.
    for (const unsigned char c : path) {
        if (IsUnreservedInUrlPath(c)) {
            encoded += static_cast<char>(c);
            continue;
        }
        // Room for the percent sign, two hex digits and the terminator: a space gives %20, the
        // UTF-8 bytes C3 A9 give %C3%A9.
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        encoded += escape;
    }
    return encoded;
}

}  // namespace

void ShareSheetOverlay::Awake() {
    const ShareSheetLayout::Sheet sheet = ShareSheetLayout::Build(Object(), request_, CanvasSortingOrder);
    copyLabel_ = sheet.copyLabel;
    buttonSubscriptions_.push_back(sheet.copy->onClick.Subscribe([this] { CopyToClipboard(); }));
    buttonSubscriptions_.push_back(sheet.openFolder->onClick.Subscribe([this] { OpenImageFolder(); }));
    buttonSubscriptions_.push_back(sheet.close->onClick.Subscribe([this] { Close(); }));
}

std::string ShareSheetOverlay::ClipboardText() const { return request_.text + "\n" + request_.url; }

std::string ShareSheetOverlay::FolderUrl() const {
    return "file://" + PercentEncoded(request_.imagePath.parent_path().generic_string());
}

void ShareSheetOverlay::CopyToClipboard() {
    if (SDL_SetClipboardText(ClipboardText().c_str()) != 0) {
        Engine::Log::Error(std::string("Share sheet: the clipboard cannot be set: ") + SDL_GetError());
        return;
    }
    // Reached only once SDL took the text; the label is looked up again because it may be gone by
    // now.
    if (Engine::Label* label = copyLabel_.Get()) label->SetText("Copied!");
}

void ShareSheetOverlay::OpenImageFolder() { Engine::Device::OpenURL(FolderUrl()); }

void ShareSheetOverlay::Close() { Engine::Destroy(&Object()); }

}  // namespace Sdk
