#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

// Draws into the frame in game screen pixels (y down from the top left) and
// maps them onto the output: the whole surface headless, the letterboxed
// content area of a window. Shapes are given as a rectangle in a local space
// with y up and the map that takes that space to the screen.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Affine2D screenToOutput);

    SDL_Renderer* Sdl() const { return renderer_; }
    // Output pixels per screen pixel: text is rasterised at this density.
    float OutputScale() const { return outputScale_; }

    // `source` in texture pixels (y down) stretched over `local`.
    void DrawTexture(SDL_Texture* texture, const Rect& source, const Affine2D& toScreen, const Rect& local,
                     Color tint) const;
    void FillRect(const Affine2D& toScreen, const Rect& local, Color color) const;
    // Triangles whose positions are in screen pixels; a null texture draws
    // the vertex colours alone. The positions are moved to the output in place.
    void DrawTriangles(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices) const;

private:
    SDL_Renderer* renderer_;
    Affine2D screenToOutput_;
    float outputScale_;
};

// 0..1 colour channels as SDL's bytes.
unsigned char ToByte(float channel);

// Two triangles covering the unit square around the origin, placed on the
// screen by `unitToScreen`, textured with the normalised region `uv`.
void AppendQuad(std::vector<SDL_Vertex>& vertices, const Affine2D& unitToScreen, const Rect& uv, Color color);

}  // namespace Engine
