#pragma once
#include <vector>

#include "Field.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
class Runtime;
class SpriteRenderer;
}  // namespace Engine

namespace FrameBench {

// The field built as the game's scene builders build it: a camera, sprite
// renderers, a canvas with labels and a laid out lives row, and two confetti
// crackers that have been fired and are in mid-air.
class EngineField {
public:
    EngineField(Engine::Runtime& runtime, const Field& field);

    // Both crackers' pieces as they are drawn now.
    std::vector<Engine::ParticlePiece> Confetti() const;
    // The bonus prizes' band of light, halfway across.
    void SetSweep(bool isOn);

private:
    void BuildWorld(Engine::Runtime& runtime, const Field& field);
    void BuildCanvas(Engine::Runtime& runtime, const Field& field);
    Engine::ParticleSystem& AddCracker(Engine::Runtime& runtime, const Field& field, float x, float direction);

    std::vector<Engine::SpriteRenderer*> bonusPrizes_;
    std::vector<Engine::ParticleSystem*> crackers_;
};

}  // namespace FrameBench
