#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, row by row from the upper left, with a
// fixed number of columns (0: as many as fit the width).
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) {
        cellSize_ = size;
        Transform::NoteLayoutChange();
    }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) {
        spacing_ = spacing;
        Transform::NoteLayoutChange();
    }
    int ColumnCount() const { return columnCount_; }
    void SetColumnCount(int columns) {
        columnCount_ = columns;
        Transform::NoteLayoutChange();
    }

    void Arrange(SceneObject& owner, const Rect& ownRect) override;

private:
    int ColumnsFor(int children, float width) const;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    int columnCount_ = 0;
};

}  // namespace Engine
