#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/WorldRenderer.h"

struct SDL_Vertex;

namespace Engine {

struct Sprite;

struct FloatRange {
    float min = 0, max = 0;
    float Pick() const;  // from the shared random source
};

// How a particle system emits and moves its particles, set like an
// inspector. Lengths are world units, angles degrees, times seconds.
struct ParticleSettings {
    float duration = 1;      // one emission cycle
    bool looping = false;
    int burstCount = 0;      // emitted at the start of every cycle
    float rateOverTime = 0;  // emitted per second through the cycle
    int maxParticles = 1000;

    FloatRange lifetime{1, 1};
    FloatRange startSpeed{5, 5};
    float direction = 90;  // of the cone's axis, counter-clockwise from +x, turned with the object
    float spread = 0;      // the cone's full opening
    float emitRadius = 0;  // particles start anywhere within this circle around the object

    Vector2 gravity{0, 0};  // units per second squared
    float drag = 0;         // fraction of the speed lost per second

    FloatRange startSize{0.2f, 0.2f};  // a piece's height
    float aspect = 1;                  // a piece's width over its height
    FloatRange startRotation{0, 0};
    FloatRange spin{0, 0};     // degrees per second
    FloatRange flutter{0, 0};  // turns per second about the piece's own upright axis, as paper tumbles

    std::vector<Color> startColors;  // one picked per particle; none: white
    ColorGradient colorOverLifetime;  // multiplies the start colour
    std::vector<std::shared_ptr<Sprite>> sprites;  // one picked per particle; none: plain pieces
};

// One particle as it is drawn: a rectangle in world units.
struct ParticlePiece {
    Vector2 centre;
    float rotation = 0;  // degrees
    Vector2 size;        // after the tumble
    Color color;
    int sprite = -1;     // index into the settings' sprites; -1: a plain piece
};

// Particles in world space: emitted at the object's position and then on
// their own, simulated with the frame time.
class ParticleSystem : public WorldRenderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Starts a new emission cycle (the burst comes on the next frame).
    void Play();
    // Stops emitting; the particles in the air live out their lifetimes.
    void Stop();
    void Clear();
    bool IsPlaying() const { return isPlaying_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles as they would be drawn now, in emission order.
    std::vector<ParticlePiece> Pieces() const;

    void Draw(FrameContext& frame) const override;

protected:
    void Update() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 0, rotation = 0, spin = 0;
        float flutterPhase = 0, flutterSpeed = 0;
        Color color;
        int sprite = -1;
    };
    void Advance(float dt);
    void Emit(int count);
    void Simulate(float dt);
    ParticlePiece PieceOf(const Particle& particle) const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    // Kept between frames so a frame's drawing allocates nothing once it has
    // held the most pieces it will.
    mutable std::vector<SDL_Vertex> vertices_;
    bool isPlaying_ = false;
    bool isBurstDue_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace Engine
