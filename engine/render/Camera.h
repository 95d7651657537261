#pragma once
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/scene/Component.h"

namespace Engine {

// An orthographic 2D camera: it looks at its object's position and shows
// twice its orthographic size of world height over the game screen's height;
// the width follows the screen's aspect. Screen points are in pixels with y
// down from the top left (as input gives them); viewport points run 0..1 with
// y 0 at the bottom edge.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera", else the first enabled one.
    static Camera* Main();
    // The cameras enabled on active objects, without a search of the scene.
    static const std::vector<Camera*>& AllEnabled();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    float PixelsPerUnit() const;  // screen pixels per world unit
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector2 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector2 viewport) const;
    // World (y up) to screen pixels (y down).
    Affine2D WorldToScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 ViewSize() const;  // in world units
    float orthographicSize_ = 5.f;
    Color backgroundColor_ = Color::Black();
};

}  // namespace Engine
