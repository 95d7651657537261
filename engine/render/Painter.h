#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class Texture;
struct PictureBand;

// Draws into the frame in game screen pixels (y down from the top left) and
// maps them onto the output: the whole surface headless, the letterboxed
// content area of a window. Shapes are given as a rectangle in a local space
// with y up and the map that takes that space to the screen.
class Painter {
public:
    // `textureDetail`: output pixels per pixel of the art (1 when it is shown
    // at its own size or larger).
    Painter(SDL_Renderer* renderer, Affine2D screenToOutput, float textureDetail = 1.f);

    SDL_Renderer* Sdl() const { return renderer_; }
    // Output pixels per screen pixel: text is rasterised at this density.
    float OutputScale() const { return outputScale_; }
    // Textures are kept at the detail the output shows them at: art shown at
    // half its size or less needs half its pixels (a quarter at most).
    float TextureDetail() const { return textureDetail_; }
    // The renderer's copy of `texture` at that detail; null when it cannot be made.
    SDL_Texture* Upload(Texture& texture) const;

    // `region` in the texture's own pixels (y down) stretched over `local`;
    // false when the texture cannot be drawn.
    bool DrawTexture(Texture& texture, const Rect& region, const Affine2D& toScreen, const Rect& local,
                     Color tint) const;

    // `source` in texture pixels (y down) stretched over `local`.
    void DrawTexture(SDL_Texture* texture, const Rect& source, const Affine2D& toScreen, const Rect& local,
                     Color tint) const;
    void FillRect(const Affine2D& toScreen, const Rect& local, Color color) const;
    // Triangles whose positions are in screen pixels; a null texture draws
    // the vertex colours alone. The positions are moved to the output in place.
    void DrawTriangles(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices) const;
    // The same, textured with `texture` whose coordinates run 0..1 across its
    // whole picture (a band its renderer copy leaves out is drawn from the
    // seam); false when it cannot be drawn.
    bool DrawTriangles(Texture& texture, std::vector<SDL_Vertex>& vertices) const;

private:
    // `source` of the whole picture stretched over `local`, from a copy that leaves `band` out.
    void DrawBanded(SDL_Texture* uploaded, const PictureBand& band, const Rect& source, const Affine2D& toScreen,
                    const Rect& local, Color tint) const;
    // One copy of `src` onto the output parallelogram from `topLeft` along
    // `right` (the source's top edge) and `down` (its left edge).
    void Copy(SDL_Texture* texture, const SDL_Rect& src, Vector2 topLeft, Vector2 right, Vector2 down) const;

    SDL_Renderer* renderer_;
    Affine2D screenToOutput_;
    float outputScale_;
    float textureDetail_;
};

// 0..1 colour channels as SDL's bytes.
unsigned char ToByte(float channel);

// Two triangles covering the unit square around the origin, placed on the
// screen by `unitToScreen`, textured with the normalised region `uv`.
void AppendQuad(std::vector<SDL_Vertex>& vertices, const Affine2D& unitToScreen, const Rect& uv, Color color);

}  // namespace Engine
