/*
 * Draws a label as one or two tinted quads, the outline below and the glyphs above. When the
 * label's inputs match its kept record and the cache still holds the pictures, they are reused;
 * otherwise the text is fitted, its pictures are fetched from the cache and the record is
 * rewritten. Sizes are worked out in output pixels for the fit and divided by the density again
 * for placing.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FrameContext.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"

namespace Engine {

namespace {

// Whatever shapes the pixels or the fit must be compared here, or a change to it would go on
// showing the old picture. Colours are left out because they only tint. The strings come last, as
// the dearest to compare.
bool IsKeptFor(const KeptTextDraw& kept, const std::string& text, const TextLook& look, TextAnchor anchor, bool wrap,
               const Rect& box, float density) {
    return kept.isKept && kept.density == density && kept.size == look.size &&
           kept.outlineWidth == look.outlineWidth && kept.boxWidth == box.width && kept.boxHeight == box.height &&
           kept.anchor == anchor && kept.wrap == wrap && kept.text == text && kept.fontPath == look.fontPath;
}

// The pictures again from what was kept, each marked drawn this frame.
bool DrawnAgain(TextCache& cache, KeptTextDraw& kept) {
    const auto fill = cache.Again(kept.fill);
    if (!fill) return false;
    kept.fillImage = *fill;
    if (!kept.hasOutline) return true;
    const auto outline = cache.Again(kept.outline);
    // With the outline let go, the fill alone is not enough: the caller prepares both again.
    if (!outline) return false;
    kept.outlineImage = *outline;
    return true;
}

// Fits the text to its box and makes (or finds) its pictures; false when there is nothing to draw.
bool Prepare(TextCache& cache, const std::string& text, const TextLook& look, TextAnchor anchor, bool wrap,
             const Rect& box, float density, KeptTextDraw& kept) {
    // Cleared first and set only at the end, so a return halfway never leaves a partly rewritten
    // record that passes for a good one.
    kept.isKept = false;
    FitRequest request;
    request.text = text;
    request.pixelSize = static_cast<int>(std::lround(look.size * density));
    if (request.pixelSize < 1) return false;
    // A box (UI labels) is fitted; a point (world captions) takes the text as it is.
    request.maxWidth = static_cast<int>(box.width * density);
    // A box side of zero gives 0 here, which the fit reads as unbounded.
    request.maxHeight = static_cast<int>(box.height * density);
    request.isWrapping = wrap;
    // Kept as a ratio so the outline shrinks with the text: width 2 at size 20 is 0.1, which makes
    // 3 pixels at size 30 and 1 at size 10.
    request.outlinePerPixel = look.outlineWidth > 0 ? look.outlineWidth / look.size : 0;
    const auto layout = cache.Fit(request, look.fontPath);
    if (!layout) return false;

    TextStyle style;
    style.fontPath = layout->fontPath;
    style.pixelSize = layout->fitted.pixelSize;
    // The anchor's x factor doubled is the line alignment: 0.5 gives 1, centre.
    style.lineAlign = static_cast<int>(std::lround(AnchorFactors(anchor).x * 2));
    const auto fill = cache.Get(layout->text, style, kept.fill);
    if (!fill) return false;
    kept.fillImage = *fill;
    // Must round as LayOut in TextFit does, or the outline would differ from the width the fit
    // made room for.
    kept.outlinePixels =
        look.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(request.outlinePerPixel * style.pixelSize)))
                              : 0;
    kept.hasOutline = false;
    if (kept.outlinePixels > 0) {
        TextStyle outlineStyle = style;
        outlineStyle.outlinePixels = kept.outlinePixels;
        // A failed outline does not fail the text; the fill is then drawn alone.
        if (const auto outline = cache.Get(layout->text, outlineStyle, kept.outline)) {
            kept.outlineImage = *outline;
            kept.hasOutline = true;
        }
    }
    kept.text = text;
    kept.fontPath = look.fontPath;
    kept.size = look.size;
    kept.outlineWidth = look.outlineWidth;
    kept.density = density;
    kept.boxWidth = box.width;
    kept.boxHeight = box.height;
    kept.anchor = anchor;
    kept.wrap = wrap;
    kept.isKept = true;
    return true;
}

}  // namespace

void TextPainter::Draw(FrameContext& frame, const std::string& text, const TextLook& look, Color color,
                       TextAnchor anchor, bool wrap, const Rect& box, const Affine2D& toScreen, float pixelsPerUnit,
                       KeptTextDraw& kept) {
    if (text.empty() || look.size <= 0 || pixelsPerUnit <= 0) return;
    // Invisible text returns before the cache is asked, so its strings are not marked as drawn
    // this frame.
    if (color.a <= 0) return;
    const float density = pixelsPerUnit * frame.painter.OutputScale();  // output pixels per local unit
    const bool isReady = (IsKeptFor(kept, text, look, anchor, wrap, box, density) && DrawnAgain(frame.text, kept)) ||
                         Prepare(frame.text, text, look, anchor, wrap, box, density, kept);
    if (!isReady) return;

    const Vector2 factors = AnchorFactors(anchor);
    const TextImage& fill = kept.fillImage;
    // The outline's picture is larger by its width on every side; the two together sit in the box.
    const float grow = kept.outlinePixels / density;
    const float width = fill.width / density, height = fill.height / density;
    // The outline counts in the size being anchored, then grow steps in to the glyphs. With a box
    // 100 wide, text 60, grow 2 and factor 0.5, x is (100 - 60 - 4) * 0.5 + 2 = 20 from the box's
    // edge.
    const Rect placed{box.x + (box.width - width - 2 * grow) * factors.x + grow,
                      box.y + (box.height - height - 2 * grow) * factors.y + grow, width, height};
    if (kept.hasOutline) {
        const TextImage& outline = kept.outlineImage;
        const Rect around{placed.x - grow, placed.y - grow, outline.width / density, outline.height / density};
        // Fading text takes its outline with it.
        Color outlineTint = look.outlineColor;
        outlineTint.a *= color.a;
        frame.painter.DrawTexture(outline.texture, {0, 0, float(outline.width), float(outline.height)}, toScreen,
                                  around, outlineTint);
    }
    frame.painter.DrawTexture(fill.texture, {0, 0, float(fill.width), float(fill.height)}, toScreen, placed, color);
}

}  // namespace Engine
