/*
 * Builds the share sheet's scene objects from a share request: a dimmer over the whole screen and
 * on it a panel with title, screenshot, text, link, two action buttons and a close button. Build
 * sets the order and calls one helper for each part; the helpers place their parts from the
 * panel's top, bottom or corner using the constants below. No button gets a handler here: the
 * caller receives the buttons and the copy button's label and connects them itself.
 */
#include "sdk/share/ShareSheetLayout.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/share/ShareSheet.h"

namespace Sdk {
namespace {

constexpr Engine::Vector2 kCentre{0.5f, 0.5f};
constexpr Engine::Vector2 kTop{0.5f, 1};
constexpr Engine::Vector2 kBottom{0.5f, 0};
constexpr Engine::Vector2 kPanelSize{900, 1200};
constexpr Engine::Vector2 kCloseSize{140, 140};
constexpr Engine::Vector2 kCloseIconSize{96, 96};
constexpr Engine::Vector2 kPictureSize{342, 608};  // a portrait screen at 9:16
constexpr float kPictureBorder = 8;
// Counted down from the panel's top edge. The text and the link are placed from this value too, so
// changing it moves all three.
constexpr float kPictureTop = -172;
constexpr Engine::Vector2 kActionSize{380, 119};  // the wide bases at four fifths
constexpr float kActionGap = 20;
constexpr float kActionBottom = 40;
constexpr float kTextWidth = 780;
constexpr float kUrlFontSize = 26;
// A bold character is at most about two thirds of the font size wide.
constexpr std::size_t kUrlLineChars = static_cast<std::size_t>(kTextWidth / (kUrlFontSize * 0.66f));
constexpr Engine::Color kDimmer{0, 0, 0, 0.7f};
constexpr Engine::Color kInk = Engine::Color::FromRGBA8(0x2a, 0x1f, 0x3d);
constexpr Engine::Color kLink = Engine::Color::FromRGBA8(0x25, 0x6c, 0xd0);

Engine::Label& AddText(Engine::SceneObject& object, const std::string& text, float fontSize) {
    auto& label = object.AddComponent<Engine::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    return label;
}

// The screenshot itself, read from its file: it changes with every share, so
// it stays out of the asset cache.
std::shared_ptr<Engine::Sprite> LoadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Engine::Log::Error("Share sheet: the picture " + file.string() + " cannot be read: " + IMG_GetError());
        return nullptr;
    }
    // The conversion makes a new surface with one known pixel layout whatever the file held, which
    // is why the loaded one is freed right after it, even if the conversion failed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = std::make_shared<Engine::Texture>(rgba, file.string());
    // The sprite covers the whole texture, at the size the screenshot really has.
    sprite->region = {0, 0, static_cast<float>(sprite->texture->Width()), static_cast<float>(sprite->texture->Height())};
    sprite->path = file.string();
    return sprite;
}

void AddPicture(Engine::SceneObject& panel, const std::filesystem::path& file) {
    // The border is added on both sides, 342 + 16 by 608 + 16, so the ink-coloured frame shows 8
    // units around the picture area.
    const Engine::Vector2 frameSize{kPictureSize.x + 2 * kPictureBorder, kPictureSize.y + 2 * kPictureBorder};
    Engine::SceneObject& frame = Engine::UiBuilder::AddRect(panel, "SharePictureFrame", kTop, {0, kPictureTop}, frameSize);
    frame.AddComponent<Engine::Image>().SetColor(kInk);
    Engine::SceneObject& picture = Engine::UiBuilder::AddRect(frame, "SharePicture", kCentre, {0, 0}, kPictureSize);
    // A picture that cannot be loaded does not stop the sheet: a label takes its place, and text,
    // link and buttons still work as usual.
    if (auto sprite = LoadPicture(file)) {
        auto& image = picture.AddComponent<Engine::Image>();
        image.SetSprite(std::move(sprite));
        image.SetPreserveAspect(true);
    } else {
        AddText(picture, "No preview", 40);
    }
}

// A link is never broken inside a word: it goes onto several lines only
// after its separators, each line at most what the width holds (a part
// longer than that keeps a line of its own).
std::string BrokenAtSeparators(const std::string& url, std::size_t maxLineChars) {
    // Starts with one empty part, so that back() is valid for the first character.
    std::vector<std::string> parts(1);
    for (const char c : url) {
        parts.back() += c;
        // The separator stays at the end of its part. A link ending in one leaves an empty last
        // part, which adds nothing to the text.
        if (std::string_view("/?&=").find(c) != std::string_view::npos) parts.emplace_back();
    }
    std::string text, line;
    for (const std::string& part : parts) {
        // With a limit of 10, "ab/cdef?gh=1" has the parts "ab/", "cdef?", "gh=" and "1". The
        // first two make 8 characters, "gh=" would make 11, so the lines are "ab/cdef?" and
        // "gh=1". The check for an empty line keeps an overlong first part from putting a blank
        // line before it.
        if (!line.empty() && line.size() + part.size() > maxLineChars) {
            text += line + "\n";
            line.clear();
        }
        line += part;
    }
    return text + line;
}

void AddTexts(Engine::SceneObject& panel, const ShareRequest& request) {
    // Just below the picture frame: -172 - 608 - 16 - 20 = -816. The text box is 110 high and the
    // link starts 120 below its top, at -936, ending at -1026. The action buttons begin at 1200 -
    // 40 - 119 = 1041 below the panel's top, which leaves 15 units, so a taller box here would run
    // into them.
    const float textTop = kPictureTop - kPictureSize.y - 2 * kPictureBorder - 20;
    Engine::SceneObject& text = Engine::UiBuilder::AddRect(panel, "ShareText", kTop, {0, textTop}, {kTextWidth, 110});
    auto& textLabel = AddText(text, request.text, 40);
    textLabel.SetColor(kInk);
    textLabel.SetWrapping(true);
    Engine::SceneObject& url = Engine::UiBuilder::AddRect(panel, "ShareUrl", kTop, {0, textTop - 120}, {kTextWidth, 90});
    // The limit comes to 45 characters: 780 / (26 * 0.66) is about 45.5, cut to a whole number.
    auto& urlLabel = AddText(url, BrokenAtSeparators(request.url, kUrlLineChars), kUrlFontSize);
    urlLabel.SetColor(kLink);
    // Still needed after the manual breaks, for a single part too long for the width.
    urlLabel.SetWrapping(true);
}

struct Action {
    Engine::Button* button;
    Engine::Label* label;
};

// Places one button at the panel's bottom edge, centreX units from its middle, with a caption
// stretched over the whole button. The label is returned as well, so that a caller can change the
// caption later.
Action AddAction(Engine::SceneObject& panel, const std::string& name, const std::string& basePath,
                 const std::string& text, float centreX) {
    Engine::SceneObject& object = Engine::UiBuilder::AddRect(panel, name, kBottom, {centreX, kActionBottom}, kActionSize);
    Engine::UiBuilder::AddImage(object, basePath);
    auto& button = object.AddComponent<Engine::Button>();
    Engine::SceneObject& caption = object.CreateChild(name + "Label");
    caption.AddComponent<Engine::RectTransform>().SetStretch();
    auto& label = AddText(caption, text, 44);
    label.SetOutline(5, kInk);
    return {&button, &label};
}

Engine::Button& AddClose(Engine::SceneObject& panel) {
    Engine::SceneObject& close = Engine::UiBuilder::AddRect(panel, "ShareClose", {1, 1}, {-14, -5}, kCloseSize);
    Engine::UiBuilder::AddImage(close, "UI/button_round");
    auto& button = close.AddComponent<Engine::Button>();
    Engine::SceneObject& icon = Engine::UiBuilder::AddRect(close, "ShareCloseIcon", kCentre, {0, 0}, kCloseIconSize);
    // The icon covers the middle of the button and must not take the presses meant for it.
    Engine::UiBuilder::AddImage(icon, "UI/icon_close").SetRaycastTarget(false);
    return button;
}

}  // namespace

ShareSheetLayout::Sheet ShareSheetLayout::Build(Engine::SceneObject& root, const ShareRequest& request,
                                                int sortingOrder) {
    root.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    Engine::SceneObject& dimmer = root.CreateChild("ShareSheetDimmer");
    dimmer.AddComponent<Engine::RectTransform>().SetStretch();
    // The dimmer is the panel's parent and fills the screen, so the panel stays centred on it at
    // any screen size.
    dimmer.AddComponent<Engine::Image>().SetColor(kDimmer);

    Engine::SceneObject& panel = Engine::UiBuilder::AddRect(dimmer, "ShareSheetPanel", kCentre, {0, 0}, kPanelSize);
    Engine::UiBuilder::AddImage(panel, "UI/popup_frame");
    Engine::SceneObject& title = Engine::UiBuilder::AddRect(panel, "ShareTitle", kTop, {0, -20}, {700, 110});
    AddText(title, "Share", 64).SetOutline(6, kInk);
    AddPicture(panel, request.imagePath);
    AddTexts(panel, request);

    // Half a button plus half the gap: (380 + 20) / 2 = 200. The centres at -200 and 200 leave the
    // 20-unit gap between the buttons, and the pair is 780 wide, as wide as the text above.
    const float actionOffset = (kActionSize.x + kActionGap) / 2;
    const Action copy = AddAction(panel, "ShareCopy", "UI/button_green", "Copy", -actionOffset);
    const Action openFolder = AddAction(panel, "ShareOpenFolder", "UI/button_blue", "Open folder", actionOffset);
    // The values are matched to the fields of Sheet by position, so their order here must follow
    // the order there.
    return {copy.button, copy.label, openFolder.button, &AddClose(panel)};
}

}  // namespace Sdk
