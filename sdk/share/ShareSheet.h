#pragma once
#include <filesystem>
#include <string>

namespace Sdk {

// What a share offers: a text, a link and a picture file.
struct ShareRequest {
    std::string text;
    std::string url;
    std::filesystem::path imagePath;  // absolute

    bool operator==(const ShareRequest&) const = default;
};

// The platform's share sheet: it offers a text, a URL and an image file to
// the apps that can share them. Only whether the sheet could be opened comes
// back, never a cancel or a success. A phone build's adapter implements it; on
// the desktop the stand-in does (DesktopShareSheet).
class ShareSheet {
public:
    virtual ~ShareSheet();

    // False (the reason logged) when the sheet cannot be opened.
    virtual bool Share(const ShareRequest& request) = 0;

    // The sheet the game talks to: the one installed, else the desktop stand-in.
    static ShareSheet& Current();
    static void Use(ShareSheet* sheet);  // nullptr: the desktop stand-in
};

}  // namespace Sdk
