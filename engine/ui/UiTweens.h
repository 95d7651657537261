/*
 * Declares one factory per animated UI property, overloaded by component type, each taking the end
 * value and a duration and returning the Tween by value.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

// Forward declarations are enough, since the components are only taken by reference.
class CanvasGroup;
class Image;
class Label;
class RectTransform;

// Tweens of UI components, each stopping when its component is destroyed.
class UiTweens {
public:
    static Tween ColorTo(Image& image, Color end, float duration);
    static Tween Fade(Image& image, float alpha, float duration);
    static Tween FillAmount(Image& image, float end, float duration);
    static Tween ColorTo(Label& label, Color end, float duration);
    static Tween Fade(Label& label, float alpha, float duration);
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
};

}  // namespace Engine
