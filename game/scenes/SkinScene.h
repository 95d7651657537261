#pragma once

namespace Engine {
class Scene;
}

// The scene "Skin": the tabbed list of skins with the detail popup over it,
// and the way back to the title.
namespace SkinScene {

constexpr int ListCanvasSortingOrder = 0;
// Over the list, under the coin display, so that the balance shows while paying.
constexpr int PopupCanvasSortingOrder = 50;

void Build(Engine::Scene& scene);

}  // namespace SkinScene
