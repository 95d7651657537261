#pragma once

namespace Engine {
class Scene;
}

// The scene "Empty": the boot object with its manager templates, the router,
// and the camera that scenes without their own camera are seen through.
namespace BootScene {

constexpr float CameraOrthographicSize = 9.6f;  // 1080 x 1920 at 100 pixels per unit

void Build(Engine::Scene& scene);

}  // namespace BootScene
