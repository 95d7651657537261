#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
struct Sprite;
}

// The main game's field as the frame benchmark draws it, described once so
// the engine scene and the plain SDL loop draw the same pictures at the
// same places: world units, 100 pixels per unit on a 1080 x 1920 screen.
namespace FrameBench {

constexpr int kScreenWidth = 1080, kScreenHeight = 1920;
constexpr float kOrthographicSize = 9.6f;
constexpr float kPixelsPerUnit = kScreenHeight / (2 * kOrthographicSize);
constexpr int kConfettiPerCracker = 100;

struct Placed {
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Vector2 position;
    int sortingOrder;
};

struct Text {
    std::string text;
    Engine::Rect rect;  // canvas units from the lower left
    float fontSize, outline;
};

struct Field {
    std::vector<Placed> world;  // in drawing order
    std::vector<Text> labels;
    std::shared_ptr<Engine::Sprite> lifeTop, lifeBottom;
    Engine::Rect livesRow;  // canvas units
    Engine::Vector2 lifeSize;
    float lifeSpacing;
    int lives;
    std::vector<std::shared_ptr<Engine::Sprite>> confetti;
};

// Loads the game's pictures, or makes pictures of the same sizes when the
// assets are not there.
Field MakeField();

}  // namespace FrameBench
