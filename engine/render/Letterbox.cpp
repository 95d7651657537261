/*
 * Computes one uniform scale and a centred rectangle, then maps points both ways with them.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace Engine {

Letterbox::Letterbox(Vector2 contentSize, Vector2 areaSize) {
    // An empty size leaves the scale at 1, so ToContent never divides by zero.
    if (contentSize.x <= 0 || contentSize.y <= 0 || areaSize.x <= 0 || areaSize.y <= 0) return;
    // Content 540x960 in 1920x1080 gives min(3.56, 1.125) = 1.125, so it is 607.5 wide and starts
    // at x 656.25.
    scale_ = std::min(areaSize.x / contentSize.x, areaSize.y / contentSize.y);
    const float width = contentSize.x * scale_, height = contentSize.y * scale_;
    area_ = {(areaSize.x - width) / 2, (areaSize.y - height) / 2, width, height};
}

Vector2 Letterbox::ToContent(Vector2 areaPoint) const {
    return {(areaPoint.x - area_.x) / scale_, (areaPoint.y - area_.y) / scale_};
}

Vector2 Letterbox::ToArea(Vector2 contentPoint) const {
    return {area_.x + contentPoint.x * scale_, area_.y + contentPoint.y * scale_};
}

}  // namespace Engine
