/*
 * Keeps one shared list of enabled cameras and converts points between world, screen and viewport.
 * OnEnable and OnDisable maintain the list, which Main consults before searching the scene. The
 * conversions read the object's position and the screen size on each call, so a stored result goes
 * stale once either changes. Screen points are scaled by PixelsPerUnit and viewport points by
 * ViewSize, both derived from the orthographic size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
constexpr float kMinOrthographicSize = 1e-3f;

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Without a tagged camera the first in the list wins, which for EnabledCameras is the one enabled
// longest ago.
Camera* PickMain(const std::vector<Camera*>& cameras) {
    for (Camera* camera : cameras)
        if (camera->Object().CompareTag(Camera::kMainCameraTag)) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}
}  // namespace

Camera* Camera::Main() {
    if (Camera* main = PickMain(EnabledCameras())) return main;
    // A camera built in the same scene as the caller may not be awake yet.
    Runtime* runtime = Runtime::Current();
    if (!runtime) return nullptr;
    std::vector<Camera*> found;
    for (Camera* camera : runtime->FindObjectsOfType<Camera>())
        if (camera->Enabled()) found.push_back(camera);
    return PickMain(found);
}

// This is the live list: enabling or disabling a camera while iterating over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::AllEnabled() { return EnabledCameras(); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::SetOrthographicSize(float halfHeight) {
    // Written as a negated comparison so that NaN is refused too. The lower bound keeps the
    // divisor in PixelsPerUnit and ViewSize above zero.
    if (!(halfHeight >= kMinOrthographicSize)) {
        Log::Error("Camera \"" + Object().Name() + "\": orthographic size " + std::to_string(halfHeight) +
                   " is not positive; kept " + std::to_string(orthographicSize_));
        return;
    }
    orthographicSize_ = halfHeight;
}

float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::Height()) / (2.f * orthographicSize_); }

Vector2 Camera::ViewSize() const {
    const float height = 2.f * orthographicSize_;
    return {height * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()), height};
}

Affine2D Camera::WorldToScreen() const {
    const float ppu = PixelsPerUnit();
    const Vector3 eye = GetTransform().Position();
    const float halfWidth = Screen::Width() / 2.f, halfHeight = Screen::Height() / 2.f;
    // The negative d flips y. With size 5 on a 960-pixel-high screen ppu is 96, so a point one
    // unit above the eye lands at y 480 - 96 = 384.
    return {ppu, 0, 0, -ppu, halfWidth - eye.x * ppu, halfHeight + eye.y * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const float ppu = PixelsPerUnit();
    const Vector3 eye = GetTransform().Position();
    return {eye.x + (screen.x - Screen::Width() / 2.f) / ppu, eye.y + (Screen::Height() / 2.f - screen.y) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return WorldToScreen().Apply(world.XY()); }

Vector2 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const Vector2 view = ViewSize();
    return {(world.x - eye.x) / view.x + 0.5f, (world.y - eye.y) / view.y + 0.5f};
}

Vector3 Camera::ViewportToWorldPoint(Vector2 viewport) const {
    const Vector3 eye = GetTransform().Position();
    const Vector2 view = ViewSize();
    return {eye.x + (viewport.x - 0.5f) * view.x, eye.y + (viewport.y - 0.5f) * view.y, 0};
}

}  // namespace Engine
