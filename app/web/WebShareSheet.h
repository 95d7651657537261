#pragma once
#include "sdk/share/ShareSheet.h"

// The browser's share sheet: the system's own (navigator.share) with the
// screenshot, the text and the link where the browser offers one that takes
// files; elsewhere the screenshot is downloaded, so the player can post it by
// hand. The page's shim does the browser's part.
class WebShareSheet final : public Sdk::ShareSheet {
public:
    // The browser answers later, if at all: the sheet counts as opened.
    bool Share(const Sdk::ShareRequest& request) override;
};
