#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

// The scene "MainGame" as the editor would hold it: the camera, the lanes
// with their prizes, the ring, the best-score effect, the score, the lives,
// the option menu and the result window, and the controller with every
// reference set. The background and the
// coin display are the persistent managers'.
namespace MainGameScene {

constexpr int CanvasSortingOrder = 10;
// Over the play's UI, under the coin display, which counts up the coin video's reward.
constexpr int ResultCanvasSortingOrder = 60;
// The confetti flies over the field and the ring.
constexpr int ConfettiSortingOrder = 40;
constexpr float ConfettiHeight = -3.0f;

// Canvas units of the 1080 x 1920 reference.
constexpr Engine::Vector2 ScorePanelSize{600, 160};
constexpr Engine::Vector2 ScorePanelPosition{0, -150};  // below the coin display's row
constexpr float ScoreFontSize = 96;
constexpr Engine::Vector2 LifeIconSize{110, 60};
constexpr float LifeIconSpacing = 8;
// Beside the option menu's button in the top left corner, level with it,
// and clear of the coin display in the top right one.
constexpr Engine::Vector2 LifeRowPosition{200, -60};
constexpr Engine::Vector2 LifeRowSize{470, 100};
constexpr Engine::Vector2 BestLabelPosition{0, 280};
constexpr float BestLabelFontSize = 120;
constexpr const char* BestLabelTextKey = "game.bestScore";
// A strip across the whole screen, below the best-score caption: both may show at one throw.
constexpr float LevelBannerY = 40;
constexpr float LevelBannerHeight = 190;
constexpr float LevelBannerWidth = 4000;  // wider than any screen's canvas
constexpr float LevelBannerFontSize = 120;
constexpr const char* LevelBannerTextKey = "game.levelUp";

void Build(Engine::Scene& scene);

// One life icon: the two halves of the ring skin over one rectangle.
Engine::Template LifeElementTemplate();

}  // namespace MainGameScene
