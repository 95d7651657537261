#pragma once
#include <memory>
#include <vector>

#include "Field.h"
#include "engine/render/ParticleSystem.h"

namespace MainGame {
class MainGameManager;
}

namespace MainGameBench {

// A sprite drawn turned about its centre (a swinging prize).
struct TurnedSprite {
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Vector2 position;
    float degrees;
};

// What the main game scene draws at this moment, as the plain SDL loops take
// it: every upright sprite at its place in drawing order, the score label,
// the lives row and the confetti in the air for the frame benchmark's loop,
// and the turned sprites apart.
struct SceneSnapshot {
    FrameBench::Field field;
    std::vector<Engine::ParticlePiece> confetti;
    std::vector<TurnedSprite> turned;
};

SceneSnapshot TakeSnapshot(const MainGame::MainGameManager& manager);

}  // namespace MainGameBench
