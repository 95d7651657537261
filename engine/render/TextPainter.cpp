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

    FitRequest request;
    request.text = text;
    request.pixelSize = static_cast<int>(std::lround(look.size * density));
    if (request.pixelSize < 1) return;
    // A box (UI labels) is fitted; a point (world captions) takes the text as it is.
    request.maxWidth = static_cast<int>(box.width * density);
    request.maxHeight = static_cast<int>(box.height * density);
    request.isWrapping = wrap;
    request.outlinePerPixel = look.outlineWidth > 0 ? look.outlineWidth / look.size : 0;
    const auto layout = frame.text.Fit(request, look.fontPath);
    if (!layout) return;

    TextStyle style;
    style.fontPath = layout->fontPath;
    style.pixelSize = layout->fitted.pixelSize;
    style.lineAlign = static_cast<int>(std::lround(factors.x * 2));
    const auto fill = frame.text.Get(layout->text, style);
    if (!fill) return;

    const int outlinePixels =
        look.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(request.outlinePerPixel * style.pixelSize)))
                              : 0;
    // The outline's picture is larger by its width on every side; the two together sit in the box.
    const float grow = outlinePixels / density;
    const float width = fill->width / density, height = fill->height / density;
    const Rect placed{box.x + (box.width - width - 2 * grow) * factors.x + grow,
                      box.y + (box.height - height - 2 * grow) * factors.y + grow, width, height};
    if (outlinePixels > 0) {
        TextStyle outlineStyle = style;
        outlineStyle.outlinePixels = outlinePixels;
        if (const auto outline = frame.text.Get(layout->text, outlineStyle)) {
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
