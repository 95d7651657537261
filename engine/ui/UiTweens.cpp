/*
 * Builds tweens for UI components by handing ComponentTween a component, a getter and setter pair,
 * the end value and the duration. Colour and alpha of images and labels go through the accessors
 * of their shared base Graphic, while fill amount, group alpha and anchored position use the
 * component's own.
 */
#include "engine/ui/UiTweens.h"

#include "engine/render/ComponentTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Image and Label share their colour accessors through Graphic.
Tween UiTweens::ColorTo(Image& image, Color end, float duration) {
    // The template arguments are spelled out because the accessors are members of Graphic while
    // the argument is an Image.
    return ComponentTween<Color, Graphic>(image, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween UiTweens::Fade(Image& image, float alpha, float duration) {
    return ComponentTween<float, Graphic>(image, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
    // Both accessors are named through Image itself, so the types can be deduced here.
    return ComponentTween(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

Tween UiTweens::ColorTo(Label& label, Color end, float duration) {
    return ComponentTween<Color, Graphic>(label, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween UiTweens::Fade(Label& label, float alpha, float duration) {
    return ComponentTween<float, Graphic>(label, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return ComponentTween(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return ComponentTween(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

}  // namespace Engine
