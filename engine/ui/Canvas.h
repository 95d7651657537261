#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiTree.h"

namespace Engine {

// A screen-space UI root drawn above the world. Its units are scaled from a
// reference resolution with "expand" matching: one scale for both axes, the
// smaller of the two fits, so the canvas is never smaller than the reference
// in either direction and a taller screen gets a taller canvas. Canvases are
// drawn by sorting order (ties in creation order); a canvas inside another
// one's hierarchy is drawn as its own root, not as part of the outer one.
class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1080, 1920};

    Canvas();

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);

    float Scale() const;   // screen pixels per canvas unit
    Vector2 Size() const;  // the whole screen in canvas units

    // The enabled canvases on active objects, bottom first (sorted again only after a change).
    static const std::vector<Canvas*>& InDrawOrder();

    // What UiTree found under this canvas, kept between frames.
    UiShape& Shape() { return shape_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    Vector2 referenceResolution_ = kReferenceResolution;
    std::uint64_t creation_;
    UiShape shape_;
};

}  // namespace Engine
