#pragma once
#include <array>

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace MainGame {
class Lane;
class LaneManager;
}  // namespace MainGame

// The three lanes of the play field, lane 0 in front and lowest, and the
// LaneManager that lines prizes up on them. Shared by the main game and the
// tutorial scenes.
namespace LaneField {

constexpr int LaneNum = 3;
constexpr float PlankWidth = 14.4f;
// The plank pictures' heights: the front plank is the tallest.
constexpr float PlankHeight[LaneNum] = {1.1f, 0.96f, 0.84f};
// Plank L lies behind the prizes standing on it (6 - 2L) and in front of
// those of the lane behind it (4 - 2L).
constexpr int PlankSortingOrder(int laneIndex) { return 5 - 2 * laneIndex; }

// In index order.
using Lanes = std::array<MainGame::Lane*, LaneNum>;

struct Field {
    MainGame::LaneManager* laneManager = nullptr;
    Lanes lanes{};
};

// The field's main camera: the reference view at 100 pixels per unit,
// widened to keep the lanes' width on narrower screens.
void AddCamera(Engine::Scene& scene);
// The lanes, as children of `parent`. Lanes bob relative to their parent,
// which must stay at the world origin without rotation or scale.
Lanes BuildLanes(Engine::SceneObject& parent);
// The lanes and, beside them under `parent`, the LaneManager with the prize
// template and the lanes set.
Field Build(Engine::SceneObject& parent);

}  // namespace LaneField
