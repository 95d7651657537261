/*
 * Enlarges the camera's orthographic size once, at creation, when the screen is narrower than the
 * reference aspect.
 */
#include "game/shell/AspectNormalizer.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void AspectNormalizer::Awake() {
    Engine::Camera* camera = Object().GetComponent<Engine::Camera>();
    if (!camera) {
        Engine::Log::Error("AspectNormalizer on \"" + Object().Name() + "\" finds no camera to fit");
        return;
    }
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    const float ratio = aspect / PortraitAspect;
    if (ratio > 1) return;
    // A 1080 by 2400 screen has aspect 0.45 and ratio 0.8, so a size of 5 becomes 6.25.
    camera->SetOrthographicSize(camera->OrthographicSize() * (1 / ratio));
}
