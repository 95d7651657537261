#pragma once
#include "engine/core/Math.h"

namespace Engine {

// The game's portrait content fitted, whole and centred, into an area of any
// aspect (a resizable window); what is left over becomes bars.
class Letterbox {
public:
    Letterbox(Vector2 contentSize, Vector2 areaSize);

    // The content's place in the area, in area units.
    const Rect& ContentArea() const { return area_; }
    // Area units per content unit.
    float Scale() const { return scale_; }
    Vector2 ToContent(Vector2 areaPoint) const;
    Vector2 ToArea(Vector2 contentPoint) const;

private:
    Rect area_;
    float scale_ = 1;
};

}  // namespace Engine
