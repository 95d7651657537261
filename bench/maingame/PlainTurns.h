#pragma once
#include <SDL.h>

#include <vector>

#include "SceneSnapshot.h"

namespace MainGameBench {

// The turned sprites drawn with nothing but SDL: one rotated copy each, into
// an offscreen surface of the screen's size with the software renderer and
// the engine's filtering. Together with the frame benchmark's plain loop it
// is the plain limit of a frame with swinging prizes.
class PlainTurns {
public:
    explicit PlainTurns(const std::vector<TurnedSprite>& turned);
    ~PlainTurns();
    PlainTurns(const PlainTurns&) = delete;
    PlainTurns& operator=(const PlainTurns&) = delete;

    void Draw();

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect where;
        double degrees;
    };

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Copy> copies_;
};

}  // namespace MainGameBench
