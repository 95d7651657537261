#pragma once
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/render/TextPainter.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

// Text in the world, placed on its object's position by its anchor (centred
// on it unless told otherwise), sorted with the sprites.
class WorldLabel : public WorldRenderer {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The font size in world units.
    float Size() const { return look_.size; }
    void SetSize(float size) { look_.size = size; }
    Color GetColor() const { return look_.color; }
    void SetColor(Color color) { look_.color = color; }
    float Alpha() const { return look_.color.a; }
    void SetAlpha(float alpha) { look_.color.a = alpha; }
    const std::string& FontPath() const { return look_.fontPath; }
    void SetFont(std::string path) { look_.fontPath = std::move(path); }
    float OutlineWidth() const { return look_.outlineWidth; }
    void SetOutline(float width, Color color);
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }

    void Draw(FrameContext& frame) const override;

private:
    std::string text_;
    TextLook look_;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    mutable KeptTextDraw kept_;
};

}  // namespace Engine
