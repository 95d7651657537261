#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

// The boot scene's camera, kept across scene changes for the scenes that
// bring no camera of their own: while any other camera is enabled it steps
// aside, and it comes back once that one is gone.
class FallbackCamera : public Engine::Component {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Camera> myCamera;
};
