#pragma once
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/Result.h"

// The main game's result window as the editor would hold it: a dimmer over
// the whole screen, the result panel with the play's score, the best score
// and the coins earned, the continue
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

// The play's score large, and under it, side by side, the best score and the
// coins the play earned.
constexpr Engine::Vector2 CaptionPosition{0, 305};
constexpr float CaptionFontSize = 52;
constexpr const char* CaptionTextKey = "result.score";
constexpr Engine::Vector2 ScorePosition{0, 195};
constexpr Engine::Vector2 ScoreSize{820, 170};
constexpr float ScoreFontSize = 150;
constexpr Engine::Vector2 BestPosition{-205, 30};
constexpr Engine::Vector2 CoinPosition{205, 30};
constexpr Engine::Vector2 StatSize{370, 130};
constexpr float StatCaptionFontSize = 40;
constexpr float StatFontSize = 72;
constexpr const char* BestCaptionTextKey = "result.best";
constexpr const char* CoinCaptionTextKey = "result.coins";
constexpr Engine::Vector2 StatCoinIconSize{64, 64};
constexpr float StatCoinNumberStart = -20;  // from the box's middle; the coin stands before it
constexpr float StatCoinIconGap = 8;

// The coin video button and the reward label sit where the countdown was,
// the retire button where the continue button was.
constexpr Engine::Vector2 UpperButtonPosition{0, -150};
constexpr Engine::Vector2 LowerButtonPosition{0, -405};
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
