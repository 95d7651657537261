/*
 * Hands the label's text, look and node to TextPainter; kept_ is mutable so that the const Draw
 * can pass it as changeable.
 */
#include "engine/ui/Label.h"

#include "engine/ui/UiTree.h"

namespace Engine {

void Label::SetOutline(float width, Color color) {
    look_.outlineWidth = width;
    look_.outlineColor = color;
}

void Label::Draw(FrameContext& frame, const UiNode& node) const {
    TextPainter::Draw(frame, text_, look_, DrawColor(node), alignment_, isWrapping_, node.rect, node.toScreen,
                      node.canvasScale, kept_);
}

}  // namespace Engine
