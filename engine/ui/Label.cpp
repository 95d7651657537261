#include "engine/ui/Label.h"

#include "engine/ui/UiTree.h"

namespace Engine {

void Label::SetOutline(float width, Color color) {
    look_.outlineWidth = width;
    look_.outlineColor = color;
}

void Label::Draw(FrameContext& frame, const UiNode& node) const {
    TextLook look = look_;
    look.color = DrawColor(node);
    TextPainter::Draw(frame, text_, look, alignment_, isWrapping_, node.rect, node.toScreen, node.canvasScale);
}

}  // namespace Engine
