/*
 * Draws a string at its object's position by handing TextPainter a zero-sized box, so the text is
 * neither shrunk nor wrapped; without a camera nothing is drawn.
 */
#include "engine/render/WorldLabel.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameContext.h"

namespace Engine {

void WorldLabel::SetOutline(float width, Color color) {
    look_.outlineWidth = width;
    look_.outlineColor = color;
}

void WorldLabel::Draw(FrameContext& frame) const {
    if (!frame.camera) return;
    TextPainter::Draw(frame, text_, look_, look_.color, anchor_, false, {}, ObjectToScreen(frame),
                      frame.camera->PixelsPerUnit(), kept_);
}

}  // namespace Engine
