/*
 * Lays the children out as one block of equal cells: ColumnsFor settles the column count, and
 * Arrange derives the rows, aligns the block in the padded area and hands out the cells through
 * Place.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

int GridLayoutGroup::ColumnsFor(int children, float width) const {
    int columns = columnCount_;
    if (columns <= 0) {
        // n cells and their n - 1 gaps fit when n * pitch <= width + spacing: width 320, cells of
        // 100 and gaps of 10 give 330 / 110 = 3. A pitch of zero or less can't be divided by, so
        // all children go in one row.
        const float pitch = cellSize_.x + spacing_.x;
        columns = pitch > 0 ? static_cast<int>(std::floor((width + spacing_.x) / pitch)) : children;
    }
    return std::clamp(columns, 1, std::max(1, children));
}

void GridLayoutGroup::Arrange(SceneObject& owner, const Rect& ownRect) {
    const auto& children = LaidOutChildren(owner);
    if (children.empty()) return;
    const Rect area = PaddedArea(ownRect);
    const int count = static_cast<int>(children.size());
    const int columns = ColumnsFor(count, area.width);
    const int rows = (count + columns - 1) / columns;
    const float blockWidth = columns * cellSize_.x + (columns - 1) * spacing_.x;
    const float blockHeight = rows * cellSize_.y + (rows - 1) * spacing_.y;
    const Vector2 align = AnchorFactors(ChildAlignment());
    const float left = area.x + (area.width - blockWidth) * align.x;
    const float top = area.y + (area.height - blockHeight) * align.y + blockHeight;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const float x = left + column * (cellSize_.x + spacing_.x);
        // A cell is given by its lower edge and y points up, so row 0 starts one cell height below
        // the top.
        const float y = top - (row + 1) * cellSize_.y - row * spacing_.y;
        Place(*children[i], ownRect, {x, y, cellSize_.x, cellSize_.y});
    }
}

}  // namespace Engine
