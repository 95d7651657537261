/*
 * Measures the children first, since the total row width decides where the row starts, then places
 * them from left to right, the row aligned as a block across and each child by itself in height.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void HorizontalLayoutGroup::Arrange(SceneObject& owner, const Rect& ownRect) {
    const auto& children = LaidOutChildren(owner);
    if (children.empty()) return;
    std::vector<Rect>& sizes = sizes_;
    sizes.clear();
    // The early return for no children keeps size() - 1, which is unsigned, from wrapping.
    float rowWidth = spacing_ * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        sizes.push_back(child->LocalRect(ownRect));
        rowWidth += sizes.back().width;
    }
    const Rect area = PaddedArea(ownRect);
    const Vector2 align = AnchorFactors(ChildAlignment());
    float x = area.x + (area.width - rowWidth) * align.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Rect& size = sizes[i];
        Place(*children[i], ownRect, {x, area.y + (area.height - size.height) * align.y, size.width, size.height});
        x += size.width + spacing_;
    }
}

}  // namespace Engine
