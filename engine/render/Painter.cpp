#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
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
void SnapUnscaled(OutputQuad& q, const Rect& source) {
    if (std::fabs(std::fabs(q.right.x) - source.width) >= kSnapPixels ||
        std::fabs(std::fabs(q.down.y) - source.height) >= kSnapPixels)
        return;
    const float width = q.right.x < 0 ? -source.width : source.width;
    const float height = q.down.y < 0 ? -source.height : source.height;
    const float left = std::round(q.right.x < 0 ? q.topLeft.x + q.right.x : q.topLeft.x);
    const float top = std::round(q.down.y < 0 ? q.topLeft.y + q.down.y : q.topLeft.y);
    q = {{q.right.x < 0 ? left + source.width : left, q.down.y < 0 ? top + source.height : top}, {width, 0}, {0, height}};
}

// A picture whose stored copy leaves a band out, drawn whole as the pieces
// either side of the band's seams, each from where it is stored.
struct BandGrid {
    BandPiece across[3], down[3];
    int columns, rows;
    Rect source;
    Vector2 topLeft, perColumn, perRow;  // per pixel of the source, so one drawn at its size keeps whole-pixel seams

    BandGrid(const PictureBand& band, const Rect& whole, const OutputQuad& q)
        : columns(SplitAtBand(band.columns, whole.x, whole.x + whole.width, across)),
          rows(SplitAtBand(band.rows, whole.y, whole.y + whole.height, down)),
          source(whole),
          topLeft(q.topLeft),
          perColumn(q.right / whole.width),
          perRow(q.down / whole.height) {}

    // Where a point of the whole picture's source lands on the output.
    Vector2 Corner(float x, float y) const { return topLeft + perColumn * (x - source.x) + perRow * (y - source.y); }

    // Two triangles a piece, corners shared with its neighbours.
    std::vector<SDL_Vertex> Triangles(Vector2 stored, SDL_Color color) const {
        std::vector<SDL_Vertex> vertices;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const BandPiece &x = across[column], &y = down[row];
                const Vector2 at[4] = {Corner(x.wholeFrom, y.wholeFrom), Corner(x.wholeTo, y.wholeFrom),
                                       Corner(x.wholeTo, y.wholeTo), Corner(x.wholeFrom, y.wholeTo)};
                const SDL_FPoint uv[4] = {{x.storedFrom / stored.x, y.storedFrom / stored.y},
                                          {x.storedTo / stored.x, y.storedFrom / stored.y},
                                          {x.storedTo / stored.x, y.storedTo / stored.y},
                                          {x.storedFrom / stored.x, y.storedTo / stored.y}};
                for (int k : {0, 1, 2, 0, 2, 3}) vertices.push_back({{at[k].x, at[k].y}, color, uv[k]});
            }
        }
        return vertices;
    }
};

SDL_Rect RoundedRect(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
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
    const Rect source = texture.InUploadedPixels(region);
    if (texture.UploadedBand().IsCut())
        DrawBanded(uploaded, texture.UploadedBand(), source, toScreen, local, tint);
    else
        DrawTexture(uploaded, source, toScreen, local, tint);
    return true;
}

void Painter::DrawBanded(SDL_Texture* uploaded, const PictureBand& band, const Rect& source, const Affine2D& toScreen,
                         const Rect& local, Color tint) const {
    if (source.width <= 0 || source.height <= 0) return;
    OutputQuad q = ToOutput(screenToOutput_ * toScreen, local);
    const bool isTurned = !IsAxisAligned(q);
    if (!isTurned) SnapUnscaled(q, source);
    const BandGrid grid(band, source, q);
    if (isTurned) {
        // SDL would turn each copy about its own centre and their edges would
        // not quite meet: the pieces are triangles sharing their corners.
        int width = 0, height = 0;
        SDL_QueryTexture(uploaded, nullptr, nullptr, &width, &height);
        const SDL_Color c{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
        std::vector<SDL_Vertex> vertices = grid.Triangles({static_cast<float>(width), static_cast<float>(height)}, c);
        SetTint(uploaded, Color::White());  // the vertex colours tint it
        const int count = static_cast<int>(vertices.size());
        if (DrawList* list = DrawList::Recording()) list->Triangles(uploaded, vertices.data(), count);
        SDL_RenderGeometry(renderer_, uploaded, vertices.data(), count, nullptr, 0);
        return;
    }
    SetTint(uploaded, tint);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const BandPiece &x = grid.across[column], &y = grid.down[row];
            const Rect stored{x.storedFrom, y.storedFrom, x.storedTo - x.storedFrom, y.storedTo - y.storedFrom};
            Copy(uploaded, RoundedRect(stored), grid.Corner(x.wholeFrom, y.wholeFrom),
                 grid.perColumn * (x.wholeTo - x.wholeFrom), grid.perRow * (y.wholeTo - y.wholeFrom));
        }
    }
}

void Painter::DrawTexture(SDL_Texture* texture, const Rect& source, const Affine2D& toScreen, const Rect& local,
                          Color tint) const {
    if (!texture || ToByte(tint.a) == 0 || source.width <= 0 || source.height <= 0) return;
    OutputQuad q = ToOutput(screenToOutput_ * toScreen, local);
    SetTint(texture, tint);
    if (IsAxisAligned(q)) SnapUnscaled(q, source);
    Copy(texture, RoundedRect(source), q.topLeft, q.right, q.down);
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect& src, Vector2 topLeft, Vector2 right, Vector2 down) const {
    const OutputQuad q{topLeft, right, down};
    if (IsAxisAligned(q)) {
        const SDL_FRect dst{q.right.x < 0 ? q.topLeft.x + q.right.x : q.topLeft.x,
                            q.down.y < 0 ? q.topLeft.y + q.down.y : q.topLeft.y, std::fabs(q.right.x),
                            std::fabs(q.down.y)};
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

namespace {
// A corner of a triangle cut at a band's seams: texture coordinates in the whole picture's pixels.
struct Corner {
    float x, y, r, g, b, a, u, v;
};

Corner Between(const Corner& p, const Corner& q, float t) {
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(p.x, q.x), mix(p.y, q.y), mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a),
            mix(p.u, q.u), mix(p.v, q.v)};
}

// The part of a convex polygon where a corner's coordinate (u or v) is on
// the kept side of `line`; corners made on the line lie exactly on it.
std::vector<Corner> ClipAt(const std::vector<Corner>& polygon, float Corner::*axis, float line, bool keepBelow) {
    std::vector<Corner> kept;
    auto inside = [&](const Corner& c) { return keepBelow ? c.*axis <= line : c.*axis >= line; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
        if (inside(p)) kept.push_back(p);
        if (inside(p) != inside(q)) {
            kept.push_back(Between(p, q, (line - p.*axis) / (q.*axis - p.*axis)));
            kept.back().*axis = line;
        }
    }
    return kept;
}

// The polygon in each of the three stretches of one side a band cuts it
// into (by the stretch's number), or whole in the first when it cuts none.
std::array<std::vector<Corner>, 3> SplitAtSeams(const std::vector<Corner>& polygon, float Corner::*axis,
                                                const BandCut& band) {
    if (!band.IsCut()) return {polygon, {}, {}};
    const float start = static_cast<float>(band.at), end = static_cast<float>(band.at + band.cut);
    return {ClipAt(polygon, axis, start, true), ClipAt(ClipAt(polygon, axis, start, false), axis, end, true),
            ClipAt(polygon, axis, end, false)};
}

// Kept within 0..1: a corner worked out a rounding beyond the edge would
// otherwise sample past it.
SDL_Vertex ToVertex(const Corner& c, Vector2 stored, const PictureBand& band, int column, int row) {
    const SDL_Color color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    return {{c.x, c.y},
            color,
            {Clamp01(StoredIn(band.columns, column, c.u) / stored.x), Clamp01(StoredIn(band.rows, row, c.v) / stored.y)}};
}
}  // namespace

bool Painter::DrawTriangles(Texture& texture, std::vector<SDL_Vertex>& vertices) const {
    SDL_Texture* uploaded = Upload(texture);
    if (!uploaded) return false;
    const PictureBand& band = texture.UploadedBand();
    if (!band.IsCut()) {
        DrawTriangles(uploaded, vertices);
        return true;
    }
    int storedWidth = 0, storedHeight = 0;
    SDL_QueryTexture(uploaded, nullptr, nullptr, &storedWidth, &storedHeight);
    const Vector2 stored{static_cast<float>(storedWidth), static_cast<float>(storedHeight)};
    const float wholeWidth = stored.x + static_cast<float>(band.columns.cut);
    const float wholeHeight = stored.y + static_cast<float>(band.rows.cut);
    // Each triangle is cut at the seams, and each part drawn from where its stretch is stored.
    std::vector<SDL_Vertex> pieces;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        std::vector<Corner> triangle;
        for (std::size_t k = i; k < i + 3; ++k) {
            const SDL_Vertex& v = vertices[k];
            triangle.push_back({v.position.x, v.position.y, v.color.r / 255.f, v.color.g / 255.f, v.color.b / 255.f,
                                v.color.a / 255.f, v.tex_coord.x * wholeWidth, v.tex_coord.y * wholeHeight});
        }
        const auto across = SplitAtSeams(triangle, &Corner::u, band.columns);
        for (int column = 0; column < 3; ++column) {
            const auto down = SplitAtSeams(across[column], &Corner::v, band.rows);
            for (int row = 0; row < 3; ++row) {
                const std::vector<Corner>& part = down[row];
                for (std::size_t k = 1; k + 1 < part.size(); ++k)
                    for (const Corner* c : {&part[0], &part[k], &part[k + 1]})
                        pieces.push_back(ToVertex(*c, stored, band, column, row));
            }
        }
    }
    DrawTriangles(uploaded, pieces);
    return true;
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
