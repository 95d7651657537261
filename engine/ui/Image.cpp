/*
 * Draws a sprite or a plain colour into a UI rectangle. Draw first fits the rectangle to the
 * sprite's proportions if asked, then either paints it whole through the painter or, for a partly
 * filled image, hands over to DrawRadial. That turns the points from RadialFan into triangles. The
 * helpers work in the node's own space with y up, and node.toScreen carries the result to the
 * screen.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/FrameContext.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {
constexpr float kTwoPi = 6.2831853f;

// Where a ray from the centre, `angle` clockwise from straight up, leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float angle) {
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    // The ray leaves at the nearer of the two side distances. A nearly zero component never meets
    // its pair of sides, so it counts as infinitely far instead of dividing by zero.
    const float reachX = std::fabs(direction.x) > 1e-6f ? r.width / 2 / std::fabs(direction.x) : INFINITY;
    const float reachY = std::fabs(direction.y) > 1e-6f ? r.height / 2 / std::fabs(direction.y) : INFINITY;
    return centre + direction * std::min(reachX, reachY);
}

// The filled part of a radial fill: the centre, then the rim from the top clockwise to the fill's angle.
std::vector<Vector2> RadialFan(const Rect& r, float amount) {
    const float end = amount * kTwoPi;
    const float corner = std::atan2(r.width / 2, r.height / 2);  // the upper-right corner's angle
    const Vector2 corners[4] = {{r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}, {r.x, r.y + r.height}};
    const float cornerAngles[4] = {corner, kTwoPi / 2 - corner, kTwoPi / 2 + corner, kTwoPi - corner};
    std::vector<Vector2> fan{{r.x + r.width / 2, r.y + r.height / 2}, EdgePoint(r, 0)};
    // Strictly less, so a corner exactly at the end comes from EdgePoint alone. On a square, an
    // amount of 0.5 takes the corners at 45 and 135 degrees: centre, top middle, two corners,
    // bottom middle.
    for (int i = 0; i < 4; ++i)
        if (cornerAngles[i] < end) fan.push_back(corners[i]);
    fan.push_back(EdgePoint(r, end));
    return fan;
}
// A picture still on its way shows as a quiet grey card of its own shape.
Color PlaceholderColor(Color tint) { return {0.55f, 0.55f, 0.6f, 0.45f * tint.a}; }
}  // namespace

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect_ || !sprite_ || sprite_->region.width <= 0 || sprite_->region.height <= 0) return rect;
    const float aspect = sprite_->region.width / sprite_->region.height;
    float width = rect.width, height = rect.height;
    // In a 200 by 100 rectangle a square sprite has aspect 1, below 2, so the width shrinks to 100
    // and 50 is left free on either side.
    if (width / height > aspect)
        width = height * aspect;
    else
        height = width / aspect;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

void Image::Draw(FrameContext& frame, const UiNode& node) const {
    const Rect drawn = DrawnRect(node.rect);
    if (type_ == ImageType::Filled && fillAmount_ < 1) {
        DrawRadial(frame, node, drawn);
        return;
    }
    const Color color = DrawColor(node);
    if (!sprite_) {
        frame.painter.FillRect(node.toScreen, drawn, color);
        return;
    }
    if (!sprite_->texture) return;
    if (sprite_->texture->IsArriving()) {
        frame.painter.FillRect(node.toScreen, drawn, PlaceholderColor(color));
        return;
    }
    frame.painter.DrawTexture(*sprite_->texture, sprite_->region, node.toScreen, drawn, color);
}

void Image::DrawRadial(FrameContext& frame, const UiNode& node, const Rect& drawn) const {
    const Color color = DrawColor(node);
    // The size check also guards the divisions by the drawn width and height in vertex below.
    if (fillAmount_ <= 0 || ToByte(color.a) == 0 || drawn.width <= 0 || drawn.height <= 0) return;
    const Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
    if (sprite_ && !texture) return;
    Rect uv{0, 0, 0, 0};
    if (texture) {
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        uv = {sprite_->region.x / w, sprite_->region.y / h, sprite_->region.width / w, sprite_->region.height / h};
    }
    const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    auto vertex = [&](Vector2 p) {
        const Vector2 screen = node.toScreen.Apply(p);
        const float u = uv.x + (p.x - drawn.x) / drawn.width * uv.width;
        // The rectangle has y up while v grows downwards, so the upper edge gets uv.y.
        const float v = uv.y + (1.f - (p.y - drawn.y) / drawn.height) * uv.height;
        return SDL_Vertex{{screen.x, screen.y}, c, {u, v}};
    };
    const auto fan = RadialFan(drawn, fillAmount_);
    std::vector<SDL_Vertex> vertices;
    // A fan of n points becomes n - 2 triangles around the centre: 5 points give 3 triangles.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        vertices.push_back(vertex(fan[0]));
        vertices.push_back(vertex(fan[i]));
        vertices.push_back(vertex(fan[i + 1]));
    }
    if (texture)
        frame.painter.DrawTriangles(*sprite_->texture, vertices);
    else
        frame.painter.DrawTriangles(nullptr, vertices);
}

}  // namespace Engine
