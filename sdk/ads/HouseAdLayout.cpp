/*
 * Builds the visible parts of the house ads as scene objects: a canvas, a banner strip and a
 * full-screen card. The canvas goes onto the stage object first, and banner and card are then
 * created as children of that object. Nothing is remembered here; the caller keeps the returned
 * references and pointers and uses them to hide, close or update an ad.
 */
#include "sdk/ads/HouseAdLayout.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Sdk {
namespace {

constexpr Engine::Vector2 kBannerSize{1080, 160};
constexpr Engine::Vector2 kCardSize{900, 1400};
constexpr Engine::Vector2 kCloseSize{140, 140};
constexpr Engine::Vector2 kCloseIconSize{96, 96};
constexpr float kTextHeight = 110;
constexpr float kTitleFontSize = 60;
constexpr float kCaptionFontSize = 52;
constexpr Engine::Color kDimmer{0, 0, 0, 0.75f};
constexpr Engine::Color kInk = Engine::Color::FromRGBA8(0x2a, 0x1f, 0x3d);

Engine::Label& AddText(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 anchor, float offsetY,
                       float fontSize) {
    // The text box is as wide as the card, and offsetY counts from the anchor on the parent,
    // positive upwards.
    Engine::SceneObject& object = Engine::UiBuilder::AddRect(parent, name, anchor, {0, offsetY}, {kCardSize.x, kTextHeight});
    auto& label = object.AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetOutline(6, kInk);
    return label;
}

}  // namespace

void HouseAdLayout::AddCanvas(Engine::SceneObject& stage, int sortingOrder) {
    stage.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
}

// The banner only shows: presses go through to the game below it. Its strip
// spans the whole width of any screen; the card keeps its shape in the middle.
Engine::SceneObject& HouseAdLayout::AddBanner(Engine::SceneObject& canvas) {
    Engine::SceneObject& banner = canvas.CreateChild("AdBanner");
    auto& strip = banner.AddComponent<Engine::RectTransform>();
    strip.SetAnchorMin({0, 0});
    strip.SetAnchorMax({1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetAnchoredPosition({0, 0});
    // With the anchors at the left and right edges, the size delta's x is added to the parent's
    // width: 0 means exactly as wide as the screen.
    strip.SetSizeDelta({0, kBannerSize.y});
    Engine::Image& backing = Engine::UiBuilder::AddImage(banner, "UI/white");
    backing.SetColor(kInk);
    backing.SetRaycastTarget(false);
    Engine::SceneObject& card = Engine::UiBuilder::AddRect(banner, "AdBannerCard", {0.5f, 0.5f}, {0, 0}, kBannerSize);
    Engine::UiBuilder::AddImage(card, "UI/banner_card").SetRaycastTarget(false);
    return banner;
}

HouseAdLayout::Card HouseAdLayout::AddCard(Engine::SceneObject& canvas, const std::string& title, bool hasCaption) {
    Engine::SceneObject& dimmer = canvas.CreateChild("AdOverlay");
    dimmer.AddComponent<Engine::RectTransform>().SetStretch();
    // Unlike on the banner's images, the raycast target is not switched off here, so presses stop
    // at the overlay.
    dimmer.AddComponent<Engine::Image>().SetColor(kDimmer);

    Engine::SceneObject& card = Engine::UiBuilder::AddRect(dimmer, "AdCard", {0.5f, 0.5f}, {0, 0}, kCardSize);
    Engine::UiBuilder::AddImage(card, "UI/ad_card").SetPreserveAspect(true);
    // One text height above the card's top edge; the caption goes the same distance below the
    // bottom edge, so neither covers the picture.
    AddText(card, "AdTitle", {0.5f, 1}, kTextHeight, kTitleFontSize).SetText(title);
    Engine::Label* caption = hasCaption ? &AddText(card, "AdCaption", {0.5f, 0}, -kTextHeight, kCaptionFontSize) : nullptr;

    Engine::SceneObject& close = Engine::UiBuilder::AddRect(card, "AdClose", {1, 1}, {-24, -24}, kCloseSize);
    Engine::UiBuilder::AddImage(close, "UI/button_round");
    auto& closeButton = close.AddComponent<Engine::Button>();
    Engine::SceneObject& icon = Engine::UiBuilder::AddRect(close, "AdCloseIcon", {0.5f, 0.5f}, {0, 0}, kCloseIconSize);
    // The icon lies over the button, so it must let presses through to it.
    Engine::UiBuilder::AddImage(icon, "UI/icon_close").SetRaycastTarget(false);
    return {&dimmer, &closeButton, caption};
}

}  // namespace Sdk
