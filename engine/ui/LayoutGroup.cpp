/*
 * Shared steps for the layout groups: gather the children that take part, shrink the owner's
 * rectangle by the padding, and write a chosen rectangle back into a child's anchors, size and
 * position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The returned list is this group's own and is refilled by the next call, so use it before then.
const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren(const SceneObject& owner) {
    laidOut_.clear();
    for (const auto& child : owner.Children()) {
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        if (RectTransform* rect = child->GetComponent<RectTransform>()) laidOut_.push_back(rect);
    }
    return laidOut_;
}

Rect LayoutGroup::PaddedArea(const Rect& ownRect) const {
    return {ownRect.x + padding_.left, ownRect.y + padding_.bottom, ownRect.width - padding_.left - padding_.right,
            ownRect.height - padding_.top - padding_.bottom};
}

void LayoutGroup::Place(RectTransform& child, const Rect& ownRect, const Rect& placed) {
    // Anchored at the owner's lower-left corner, the anchored position is simply the pivot's place.
    child.SetAnchor({0, 0});
    child.SetSizeDelta({placed.width, placed.height});
    const Vector2 pivot = child.Pivot();
    // The owner's rectangle may start below zero, so its corner is subtracted: placed.x 20, width
    // 100, pivot 0.5 and ownRect.x -200 give 270.
    child.SetAnchoredPosition({placed.x + pivot.x * placed.width - ownRect.x,
                               placed.y + pivot.y * placed.height - ownRect.y});
}

}  // namespace Engine
