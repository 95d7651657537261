#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextCache.h"

namespace Engine {

struct FrameContext;

// The look of a piece of text, in the units of the space it is drawn in.
struct TextLook {
    static constexpr const char* kDefaultFont = "Fonts/DejaVuSans-Bold";

    std::string fontPath = kDefaultFont;
    float size = 1;  // the font's pixel size, in local units
    Color color = Color::White();
    float outlineWidth = 0;  // 0: no outline
    Color outlineColor = Color::Black();
};

// What a label keeps of its last drawing: its text's pictures and what they
// were fitted and made from, so a label that did not change is drawn again
// without fitting it or looking its pictures up by their text.
struct KeptTextDraw {
    std::string text, fontPath;
    float size = 0, outlineWidth = 0, density = 0, boxWidth = 0, boxHeight = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = false;
    bool isKept = false;

    KeptText fill, outline;
    TextImage fillImage, outlineImage;
    int outlinePixels = 0;
    bool hasOutline = false;  // an outline was asked for and could be made
};

// Draws text for world and UI labels alike: rasterised (through the frame's
// text cache) at the density it reaches the output with, then placed in a
// local box through the same map as any other quad, so scale and rotation
// tweens move text without re-rasterising it.
class TextPainter {
public:
    // `box` is in local units with y up; `pixelsPerUnit` is the screen pixels
    // per local unit before the object's own scale. A zero-sized box anchors
    // the text on a point.
    // `color` tints it, in place of the look's own.
    static void Draw(FrameContext& frame, const std::string& text, const TextLook& look, Color color,
                     TextAnchor anchor, bool wrap, const Rect& box, const Affine2D& toScreen, float pixelsPerUnit,
                     KeptTextDraw& kept);
};

}  // namespace Engine
