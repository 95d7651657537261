#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/DrawList.h"
#include "engine/assets/Sprite.h"

namespace Engine {
namespace {
constexpr float kAxisEpsilon = 1e-4f;
constexpr float kSnapPixels = 0.05f;

// The corners of `local` on the output: the top-left one, and the edges
// running right along the top and down along the left side of the picture.
struct OutputQuad {
    Vector2 topLeft, right, down;
};

OutputQuad ToOutput(const Affine2D& map, const Rect& local) {
    return {map.Apply({local.x, local.y + local.height}), map.ApplyVector({local.width, 0}),
            map.ApplyVector({0, -local.height})};
}

bool IsAxisAligned(const OutputQuad& q) {
    const float scale = std::fabs(q.right.x) + std::fabs(q.down.y) + 1.f;
    return std::fabs(q.right.y) < kAxisEpsilon * scale && std::fabs(q.down.x) < kAxisEpsilon * scale;
}

// A picture drawn at (nearly) its own size lands on whole pixels at exactly
// its size: crisp, and a plain copy instead of a stretch (which the software
// renderer makes through scratch surfaces).
void SnapUnscaled(SDL_FRect& dst, const Rect& source) {
    if (std::fabs(dst.w - source.width) >= kSnapPixels || std::fabs(dst.h - source.height) >= kSnapPixels) return;
    dst = {std::round(dst.x), std::round(dst.y), source.width, source.height};
}

void SetTint(SDL_Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
}
}  // namespace

// Rounded half away from zero as lround would, without its call: every
// colour of every draw goes through here. Exact: a float below 256 plus a
// half is a double. Not a number draws as nothing.
unsigned char ToByte(float channel) {
    const float v = Clamp01(channel) * 255.f;
    return v >= 0.f ? static_cast<unsigned char>(static_cast<double>(v) + 0.5) : 0;
}

Painter::Painter(SDL_Renderer* renderer, Affine2D screenToOutput, float textureDetail)
    : renderer_(renderer),
      screenToOutput_(screenToOutput),
      outputScale_(std::sqrt(std::fabs(screenToOutput.a * screenToOutput.d - screenToOutput.b * screenToOutput.c))),
      textureDetail_(std::clamp(textureDetail, 0.25f, 1.f)) {}

SDL_Texture* Painter::Upload(Texture& texture) const { return texture.ForRenderer(renderer_, TextureDetail()); }

bool Painter::DrawTexture(Texture& texture, const Rect& region, const Affine2D& toScreen, const Rect& local,
                          Color tint) const {
    if (ToByte(tint.a) == 0) return true;  // unseen: not worth reading its picture for
    SDL_Texture* uploaded = Upload(texture);
    if (!uploaded) return false;
    DrawTexture(uploaded, texture.InUploadedPixels(region), toScreen, local, tint);
    return true;
}

void Painter::DrawTexture(SDL_Texture* texture, const Rect& source, const Affine2D& toScreen, const Rect& local,
                          Color tint) const {
    if (!texture || ToByte(tint.a) == 0 || source.width <= 0 || source.height <= 0) return;
    const OutputQuad q = ToOutput(screenToOutput_ * toScreen, local);
    const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                       static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    SetTint(texture, tint);
    if (IsAxisAligned(q)) {
        SDL_FRect dst{q.right.x < 0 ? q.topLeft.x + q.right.x : q.topLeft.x,
                      q.down.y < 0 ? q.topLeft.y + q.down.y : q.topLeft.y, std::fabs(q.right.x), std::fabs(q.down.y)};
        SnapUnscaled(dst, source);
        const int flip = (q.right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (q.down.y < 0 ? SDL_FLIP_VERTICAL : 0);
        if (DrawList* list = DrawList::Recording()) list->Copy(texture, src, dst, 0, flip);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Rotated: SDL turns a rectangle about its centre, after an optional mirror.
    const float width = q.right.Magnitude(), height = q.down.Magnitude();
    const float angle = std::atan2(q.right.y, q.right.x) / kDegToRad;
    const bool mirrored = q.right.x * q.down.y - q.right.y * q.down.x < 0;
    const Vector2 centre = q.topLeft + (q.right + q.down) * 0.5f;
    const SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
    if (DrawList* list = DrawList::Recording()) list->Copy(texture, src, dst, angle, mirrored ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::FillRect(const Affine2D& toScreen, const Rect& local, Color color) const {
    if (ToByte(color.a) == 0) return;
    const OutputQuad q = ToOutput(screenToOutput_ * toScreen, local);
    if (IsAxisAligned(q)) {
        const SDL_FRect dst{q.right.x < 0 ? q.topLeft.x + q.right.x : q.topLeft.x,
                            q.down.y < 0 ? q.topLeft.y + q.down.y : q.topLeft.y, std::fabs(q.right.x),
                            std::fabs(q.down.y)};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        if (DrawList* list = DrawList::Recording()) list->Fill(dst, c);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const Vector2 corners[4] = {q.topLeft, q.topLeft + q.right, q.topLeft + q.right + q.down, q.topLeft + q.down};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex vertices[6];
    for (int i = 0; i < 6; ++i) vertices[i] = {{corners[order[i]].x, corners[order[i]].y}, c, {0, 0}};
    if (DrawList* list = DrawList::Recording()) list->Triangles(nullptr, vertices, 6);
    SDL_RenderGeometry(renderer_, nullptr, vertices, 6, nullptr, 0);
}

void Painter::DrawTriangles(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices) const {
    if (vertices.size() < 3) return;
    if (texture) SetTint(texture, Color::White());  // the vertex colours tint it
    for (SDL_Vertex& v : vertices) {
        const Vector2 p = screenToOutput_.Apply({v.position.x, v.position.y});
        v.position = {p.x, p.y};
    }
    if (DrawList* list = DrawList::Recording())
        list->Triangles(texture, vertices.data(), static_cast<int>(vertices.size()));
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void AppendQuad(std::vector<SDL_Vertex>& vertices, const Affine2D& unitToScreen, const Rect& uv, Color color) {
    const Vector2 corners[4] = {unitToScreen.Apply({-0.5f, 0.5f}), unitToScreen.Apply({0.5f, 0.5f}),
                                unitToScreen.Apply({0.5f, -0.5f}), unitToScreen.Apply({-0.5f, -0.5f})};
    const SDL_FPoint texels[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                                  {uv.x, uv.y + uv.height}};
    const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back({{corners[corner].x, corners[corner].y}, c, texels[corner]});
}

}  // namespace Engine
