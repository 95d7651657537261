#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class RectTransform;
class SceneObject;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the children of its object's rectangle whenever the canvas is laid
// out anew, so a child added, destroyed, deactivated or resized takes effect at
// once. Its settings are what a layout is worked out from: a change of one
// moves Transform::LayoutVersion.
// Only active children with a RectTransform take part; the layout sets their
// anchors, anchored positions and sizes (their Transform offsets still apply
// on top, so a tween can still move or scale one).
class LayoutGroup : public Component {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding) {
        padding_ = padding;
        Transform::NoteLayoutChange();
    }
    // Where the children sit, as a block, in the padded rectangle.
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) {
        childAlignment_ = alignment;
        Transform::NoteLayoutChange();
    }

    // Called by the canvas layout with the object's own rectangle.
    virtual void Arrange(SceneObject& owner, const Rect& ownRect) = 0;

protected:
    // The owner's active children with a rectangle, in order; the list is
    // kept between frames so laying out allocates nothing once warm.
    const std::vector<RectTransform*>& LaidOutChildren(const SceneObject& owner);
    Rect PaddedArea(const Rect& ownRect) const;
    // Gives a child the rectangle `placed` (in the owner's space).
    static void Place(RectTransform& child, const Rect& ownRect, const Rect& placed);

private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> laidOut_;
};

}  // namespace Engine
