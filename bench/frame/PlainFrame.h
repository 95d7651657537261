#pragma once
#include <SDL.h>

#include <vector>

#include "Field.h"
#include "engine/render/ParticleSystem.h"

namespace FrameBench {

// The limit: the same frame drawn with nothing but SDL calls on prepared
// textures and rectangles, into its own offscreen surface with the same
// software renderer.
class PlainFrame {
public:
    PlainFrame(const Field& field, const std::vector<Engine::ParticlePiece>& confetti);
    ~PlainFrame();
    PlainFrame(const PlainFrame&) = delete;
    PlainFrame& operator=(const PlainFrame&) = delete;

    void Draw();

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect where;
    };
    SDL_Texture* Upload(SDL_Surface* surface);
    void AddLabel(const Text& text);
    void AddLives(const Field& field);

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::vector<Copy> copies_;
    std::vector<SDL_Texture*> confettiTextures_;
    std::vector<Engine::ParticlePiece> confetti_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace FrameBench
