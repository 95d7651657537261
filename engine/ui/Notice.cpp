/*
 * Builds a message card on its own canvas and removes it after a set time. Show replaces the
 * notice on display and records the new one in gCurrent. Awake builds the card and its text, and
 * Update counts the time, fades the group and destroys the object.
 */
#include "engine/ui/Notice.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace Engine {
namespace {
constexpr Vector2 kSize{960, 150};
constexpr Vector2 kTextSize{900, 140};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kBottomMargin = 180;  // just above the banner
constexpr float kFontSize = 42;
constexpr Color kBackground{0.1f, 0.07f, 0.16f, 0.88f};
constexpr Color kText{1, 1, 1, 1};

Ref<Notice> gCurrent;
}  // namespace

Notice& Notice::Show(const std::string& text) {
    if (Notice* shown = gCurrent.Get()) Destroy(&shown->Object());
    Notice& notice = CreateObject(ObjectName).AddComponent<Notice>(text);
    gCurrent = &notice;
    return notice;
}

Notice* Notice::Current() { return gCurrent.Get(); }

void Notice::Awake() {
    Object().AddComponent<Canvas>().SetSortingOrder(CanvasSortingOrder);
    auto& group = Object().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    group_ = &group;
    // Anchor and pivot are both the bottom centre, so the card's lower edge sits 180 units above
    // the canvas's.
    SceneObject& card = UiBuilder::AddRect(Object(), "NoticeCard", kBottom, {0, kBottomMargin}, kSize);
    auto& background = card.AddComponent<Image>();
    background.SetColor(kBackground);
    // An Image starts out as a raycast target, so this has to be switched off.
    background.SetRaycastTarget(false);
    SceneObject& line = UiBuilder::AddRect(card, "NoticeText", kCentre, {0, 0}, kTextSize);
    auto& label = UiBuilder::AddLabel(line, text_, kFontSize);
    label.SetWrapping(true);
    label.SetColor(kText);
    label.SetRaycastTarget(false);
}

void Notice::Update() {
    shownSeconds_ += Time::UnscaledDeltaTime();
    // The fade takes the last 0.4 of the 2.5 seconds: it starts at 2.1, and at 2.3 alpha is 1 -
    // 0.2 / 0.4 = 0.5.
    const float fadeStart = ShownSeconds - FadeSeconds;
    if (CanvasGroup* group = group_.Get(); group && shownSeconds_ > fadeStart)
        group->SetAlpha(1 - (shownSeconds_ - fadeStart) / FadeSeconds);
    if (shownSeconds_ >= ShownSeconds) Destroy(&Object());
}

void Notice::WriteState(nlohmann::ordered_json& out) const { out["Text"] = text_; }

}  // namespace Engine
