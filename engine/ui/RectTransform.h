#pragma once
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A UI rectangle laid out in its parent's rectangle (the canvas for a top
// object). Anchors are fractions of the parent (0,0 bottom left, 1,1 top
// right); with both anchors at one point the size is the size delta, with
// anchors apart the rectangle stretches between them, grown by the size
// delta. The pivot (fractions of the own rectangle) sits at the anchored
// position from the anchors' reference point. The object's Transform adds
// its local position as an offset and turns and scales the rectangle, and
// everything under it, about the pivot. Units are canvas units, y up.
class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { Change(sizeDelta_, size); }

    // Both anchors at one point of the parent.
    void SetAnchor(Vector2 anchor);
    // Fills the parent, inset by nothing.
    void SetStretch();

    // This rectangle in its own space (the pivot at the origin), given the parent's rectangle in the parent's space.
    Rect LocalRect(const Rect& parentRect) const;
    // Where the pivot lands in the parent's space, before the Transform's offset.
    Vector2 PivotInParent(const Rect& parentRect) const;
    // Own space to the parent's space, the Transform's offset, rotation and scale included.
    Affine2D ToParent(const Rect& parentRect) const;

    // Bumped by every change of the rectangle, so a laid-out canvas can keep
    // what it worked out while it stays the same.
    unsigned Version() const { return version_; }

private:
    // A layout sets the same values every frame: those are no change.
    void Change(Vector2& field, Vector2 value) {
        if (field == value) return;
        field = value;
        ++version_;
        Transform::NoteLayoutChange();
    }

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    unsigned version_ = 0;
};

}  // namespace Engine
