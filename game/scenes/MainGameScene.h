#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

// The scene "MainGame" as the editor would hold it: the camera, the lanes
// with their prizes, the ring, the best-score effect, the score and the
// lives, and the controller with every reference set. The background and the
// coin display are the persistent managers'.
namespace MainGameScene {

constexpr int CanvasSortingOrder = 10;
// The confetti flies over the field and the ring.
constexpr int ConfettiSortingOrder = 40;
constexpr float ConfettiHeight = -3.0f;

// Canvas units of the 1080 x 1920 reference.
constexpr Engine::Vector2 ScorePanelSize{600, 160};
constexpr Engine::Vector2 ScorePanelPosition{0, -150};  // below the coin display's row
constexpr float ScoreFontSize = 96;
constexpr Engine::Vector2 LifeIconSize{110, 60};
constexpr float LifeIconSpacing = 12;
constexpr Engine::Vector2 LifeRowPosition{30, -40};
constexpr Engine::Vector2 LifeRowSize{500, 100};
constexpr Engine::Vector2 BestLabelPosition{0, 280};
constexpr float BestLabelFontSize = 120;
constexpr const char* BestLabelText = "BEST SCORE!";

void Build(Engine::Scene& scene);

// One life icon: the two halves of the ring skin over one rectangle.
Engine::Template LifeElementTemplate();

}  // namespace MainGameScene
