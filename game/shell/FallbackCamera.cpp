#include "game/shell/FallbackCamera.h"

#include "engine/core/Runtime.h"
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
    bool isAnotherEnabled = false;
    for (Engine::Camera* camera : Engine::Runtime::Current()->FindObjectsOfType<Engine::Camera>())
        if (camera != own && camera->Enabled()) isAnotherEnabled = true;
    own->SetEnabled(!isAnotherEnabled);
}
