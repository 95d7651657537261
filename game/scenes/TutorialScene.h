#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

// The scene "Tutorial" as the editor would hold it: the main game's camera,
// lanes and ring, one prize standing in the middle of every lane, the arrow
// and finger guides at the ring, the way out, the result view, and the
// controller with every reference set. The background is the persistent
// manager's.
namespace TutorialScene {

// Every lane's prize stands in the middle, where a straight swipe lands.
constexpr float PrizeX = 0.f;

// The guides start at the ring, in world units from its centre. The arrow
// grows up out of the ring's opening, over the field and under the waiting
// ring; the finger's tip starts level with the ring, to the right of the
// arrow, drawn over everything in the world with its caption at its right
// (below it, the caption would sink under the banner at the bottom).
constexpr Engine::Vector2 ArrowBodySize{0.8f, 0.f};  // grows from no height at the first set-up
constexpr int ArrowSortingOrder = 15;
constexpr Engine::Vector2 FingerPosition{0.9f, -1.0f};
constexpr int FingerSortingOrder = 25;
constexpr const char* CaptionTextKey = "tutorial.swipeUp";
// Canvas units from the screen's middle: left of the ring, between it and the front lane,
// clear of the finger's caption on the right and of the banner below.
constexpr Engine::Vector2 TryAgainPosition{-230, -470};
constexpr Engine::Vector2 TryAgainSize{520, 120};
constexpr float TryAgainFontSize = 72;
constexpr const char* TryAgainTextKey = "tutorial.tryAgain";
constexpr Engine::Vector2 CaptionPosition{0.9f, -0.2f};  // its left edge, from the finger's centre
constexpr float CaptionSize = 0.7f;
constexpr float CaptionOutlineWidth = 0.08f;

// Canvas units of the 1080 x 1920 reference.
constexpr int CanvasSortingOrder = 10;
constexpr Engine::Vector2 SkipButtonPosition{110, -110};  // from the safe area's top left
constexpr Engine::Vector2 PanelSize{900, 700};
constexpr float PanelHeaderHeight = 150;
constexpr float PanelTitleFontSize = 72;
constexpr const char* PanelTitleTextKey = "tutorial.done.title";
constexpr Engine::Vector2 CheckPosition{0, -245};
constexpr Engine::Vector2 CheckSize{150, 150};
constexpr Engine::Vector2 MessagePosition{0, -415};
constexpr Engine::Vector2 MessageSize{820, 130};
constexpr float MessageFontSize = 44;
constexpr const char* MessageTextKey = "tutorial.done.message";
constexpr Engine::Vector2 TitleButtonPosition{0, 120};  // from the panel's bottom
constexpr const char* TitleButtonTextKey = "common.ok";

void Build(Engine::Scene& scene);

}  // namespace TutorialScene
