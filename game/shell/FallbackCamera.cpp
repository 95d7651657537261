#include "game/shell/FallbackCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/RequireLinks.h"

void FallbackCamera::Awake() {
    Object().MarkSurvivesSceneChanges();
    myCamera = Object().GetComponent<Engine::Camera>();
    RequireLink(myCamera, "FallbackCamera", "myCamera");
}

// Decided before the frame is drawn, so a new scene's first frame already
// shows through its own camera.
void FallbackCamera::LateUpdate() {
    Engine::Camera* own = myCamera.Get();
    const auto& enabled = Engine::Camera::AllEnabled();
    own->SetEnabled(std::none_of(enabled.begin(), enabled.end(), [own](const auto* camera) { return camera != own; }));
}
