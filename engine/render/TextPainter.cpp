#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FrameContext.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"

namespace Engine {

void TextPainter::Draw(FrameContext& frame, const std::string& text, const TextLook& look, TextAnchor anchor,
                       bool wrap, const Rect& box, const Affine2D& toScreen, float pixelsPerUnit) {
    if (text.empty() || look.size <= 0 || pixelsPerUnit <= 0) return;
    if (look.color.a <= 0) return;
    const float density = pixelsPerUnit * frame.painter.OutputScale();  // output pixels per local unit
    const Vector2 factors = AnchorFactors(anchor);

    TextStyle style;
    style.fontPath = look.fontPath;
    style.pixelSize = static_cast<int>(std::lround(look.size * density));
    style.wrapPixels = wrap ? static_cast<int>(box.width * density) : 0;
    style.lineAlign = static_cast<int>(std::lround(factors.x * 2));
    if (style.pixelSize < 1) return;
    const auto fill = frame.text.Get(text, style);
    if (!fill) return;

    const float width = fill->width / density, height = fill->height / density;
    const Rect placed{box.x + (box.width - width) * factors.x, box.y + (box.height - height) * factors.y, width,
                      height};
    if (look.outlineWidth > 0) {
        TextStyle outlineStyle = style;
        outlineStyle.outlinePixels = std::max(1, static_cast<int>(std::lround(look.outlineWidth * density)));
        if (const auto outline = frame.text.Get(text, outlineStyle)) {
            // The outline's picture is larger by its width on every side.
            const float grow = outlineStyle.outlinePixels / density;
            const Rect around{placed.x - grow, placed.y - grow, outline->width / density, outline->height / density};
            // Fading text takes its outline with it.
            Color outlineTint = look.outlineColor;
            outlineTint.a *= look.color.a;
            frame.painter.DrawTexture(outline->texture, {0, 0, float(outline->width), float(outline->height)},
                                      toScreen, around, outlineTint);
        }
    }
    frame.painter.DrawTexture(fill->texture, {0, 0, float(fill->width), float(fill->height)}, toScreen, placed,
                              look.color);
}

}  // namespace Engine
