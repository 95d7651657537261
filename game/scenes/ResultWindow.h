#pragma once
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/Result.h"

// The main game's result window as the editor would hold it: a dimmer over
// the whole screen, the result panel with the best score, the continue
// button breathing under its radial countdown, the retire choice with the
// coin video button and the reward label, and the share button in the
// panel's header.
namespace ResultWindow {

// Canvas units of the 1080 x 1920 reference; panel positions are from the
// panel's centre.
constexpr Engine::Color DimmerColor{0, 0, 0, 0.6f};
constexpr Engine::Vector2 PanelPosition{0, 60};
constexpr Engine::Vector2 PanelSize{900, 1100};  // result_window at its own size
constexpr float PanelHeaderHeight = 180;
constexpr float TitleFontSize = 84;
constexpr const char* TitleTextKey = "result.title";

constexpr Engine::Vector2 CaptionPosition{0, 300};
constexpr float CaptionFontSize = 52;
constexpr const char* CaptionTextKey = "result.bestScore";
constexpr Engine::Vector2 ScorePosition{0, 180};
constexpr Engine::Vector2 ScoreSize{820, 170};
constexpr float ScoreFontSize = 150;

// The coin video button and the reward label sit where the countdown was,
// the retire button where the continue button was.
constexpr Engine::Vector2 UpperButtonPosition{0, -55};
constexpr Engine::Vector2 LowerButtonPosition{0, -330};
constexpr Engine::Vector2 CountdownPosition = UpperButtonPosition;
constexpr Engine::Vector2 CountdownSize{260, 260};
constexpr float CountdownFontSize = 130;
constexpr int CountdownSeconds = 3;
constexpr int CountdownInterval = 1;
constexpr Engine::Vector2 WideButtonSize{480, 150};  // button_green at its own size
constexpr Engine::Vector2 ButtonIconSize{76, 76};
constexpr float ButtonIconInset = 72;   // the icon's centre from the button's left edge
constexpr float ButtonFontSize = 52;
constexpr float BreathTime = 0.4f;
constexpr float BreathScale = 1.08f;
constexpr float RewardLabelFontSize = 100;

constexpr Engine::Vector2 SharePosition{-100, 0};  // in the header's right end, from its right edge

// Fills `root`, which it stretches over its parent (a canvas or a safe area).
MainGame::Result& Build(Engine::SceneObject& root);

}  // namespace ResultWindow
