#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A row of children, left to right, each at its own size, spaced evenly.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) {
        spacing_ = spacing;
        Transform::NoteLayoutChange();
    }

    void Arrange(SceneObject& owner, const Rect& ownRect) override;

private:
    float spacing_ = 0;
    std::vector<Rect> sizes_;  // kept between frames, as the children are
};

}  // namespace Engine
