#pragma once
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// UTF-8 text in a UI rectangle, aligned in it and optionally wrapped to its
// width. Sizes are in canvas units. Presses go through a label unless it is
// made a raycast target.
class Label : public Graphic {
public:
    Label() : Graphic(false) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& FontPath() const { return look_.fontPath; }
    void SetFont(std::string path) { look_.fontPath = std::move(path); }
    float FontSize() const { return look_.size; }
    void SetFontSize(float size) { look_.size = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool IsWrapping() const { return isWrapping_; }
    void SetWrapping(bool wrap) { isWrapping_ = wrap; }
    float OutlineWidth() const { return look_.outlineWidth; }
    Color OutlineColor() const { return look_.outlineColor; }
    void SetOutline(float width, Color color);

    void Draw(FrameContext& frame, const UiNode& node) const override;

private:
    std::string text_;
    TextLook look_{TextLook::kDefaultFont, 48};
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool isWrapping_ = false;
    mutable KeptTextDraw kept_;
};

}  // namespace Engine
