/*
 * Builds the boot scene in code: a tagged main camera, then the game controller with its manager
 * templates, then the empty scene's manager.
 */
#include "game/scenes/BootScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/UiKit.h"
#include "game/shell/AspectNormalizer.h"
#include "game/shell/EmptySceneManager.h"
#include "game/shell/FallbackCamera.h"
#include "game/shell/GameController.h"

namespace BootScene {

void Build(Engine::Scene& scene) {
    Engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(Engine::Camera::kMainCameraTag);
    // Stands back from z = 0, so that objects on that plane lie in front of the camera.
    camera.GetTransform().SetPosition({0, 0, -10});
    auto& view = camera.AddComponent<Engine::Camera>();
    view.SetOrthographicSize(CameraOrthographicSize);
    view.SetBackgroundColor(UiKit::InkColor);
    camera.AddComponent<AspectNormalizer>();
    camera.AddComponent<FallbackCamera>();

    // The templates are assigned after AddComponent returns, so GameController cannot use them
    // while it is being added.
    scene.CreateObject("GameController").AddComponent<GameController>().managerTemplates = ManagerTemplates::All();
    scene.CreateObject("EmptySceneManager").AddComponent<EmptySceneManager>();
}

}  // namespace BootScene
