/*
 * Emits particles, moves them through the air and turns them into coloured quads for the painter.
 * Once per frame Update runs Advance, which first simulates the living particles and then, while
 * playing, emits the burst and the timed ones. Speed, size, spin, lifetime and start colour are
 * fixed at emission, while gravity, drag, aspect and the colour over life are read from the
 * settings each time, so changing those also affects particles already in the air. Draw and Pieces
 * both go through PieceOf and change no particle.
 */
#include "engine/render/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/FrameContext.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kThinnestTumble = 0.12f;  // a piece seen edge-on still shows a sliver
constexpr float kBackShade = 0.72f;       // the back of a tumbling piece is in shadow
}  // namespace

// Equal ends return without drawing from the shared random source, so a constant setting does not
// shift its sequence. Ends given in the wrong order are swapped.
float FloatRange::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

// Particles already in the air stay. Zeroing the debt drops any fraction of a particle owed by an
// earlier run.
void ParticleSystem::Play() {
    isPlaying_ = true;
    isBurstDue_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop() { isPlaying_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Update() { Advance(Time::DeltaTime()); }

void ParticleSystem::Advance(float dt) {
    // Older particles move before new ones are added, so a new one is first drawn at its start
    // position with age 0. This also runs when stopped, which lets the remaining ones live out.
    Simulate(dt);
    if (!isPlaying_) return;
    if (isBurstDue_) {
        isBurstDue_ = false;
        Emit(settings_.burstCount);
    }
    // The fraction of a particle is carried over, or low rates would never emit: at 25 per second
    // and 0.016 s frames the debt goes 0.4, 0.8, 1.2, so the third frame emits one and keeps 0.2.
    emitDebt_ += settings_.rateOverTime * dt;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    cycleTime_ += dt;
    if (cycleTime_ < settings_.duration) return;
    if (settings_.looping) {
        // Subtracting rather than zeroing keeps the overshoot, so cycles do not drift: with a
        // duration of 1, a time of 1.01 becomes 0.01. The next burst comes with the next Advance.
        cycleTime_ -= settings_.duration;
        isBurstDue_ = true;
    } else {
        isPlaying_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const Vector2 origin = transform.Position().XY();
    const float axis = settings_.direction + transform.RotationZ();
    // What exceeds the limit is dropped, not owed: with 990 of 1000 alive, a burst of 30 emits 10.
    // If the limit was lowered below the live count, the result is negative and the loop does not
    // run.
    count = std::min(count, settings_.maxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Half the spread lies on either side of the axis: an axis of 90 with a spread of 60 gives
        // headings from 60 to 120 degrees.
        const float heading = (axis + Random::Range(-0.5f, 0.5f) * settings_.spread) * kDegToRad;
        const float speed = settings_.startSpeed.Pick();
        p.velocity = {std::cos(heading) * speed, std::sin(heading) * speed};
        p.position = origin;
        if (settings_.emitRadius > 0) {
            const float angle = Random::Range(0.f, kTwoPi);
            // The square root spreads the points evenly over the area instead of crowding them at
            // the centre: a random 0.25 lands at half the radius, and that inner circle holds a
            // quarter of the area.
            const float distance = settings_.emitRadius * std::sqrt(Random::Value());
            p.position += Vector2{std::cos(angle), std::sin(angle)} * distance;
        }
        // PieceOf divides by the lifetime, so it must stay above zero.
        p.lifetime = std::max(1e-3f, settings_.lifetime.Pick());
        p.size = settings_.startSize.Pick();
        p.rotation = settings_.startRotation.Pick();
        p.spin = settings_.spin.Pick();
        p.flutterSpeed = settings_.flutter.Pick();
        p.flutterPhase = Random::Range(0.f, kTwoPi);
        const auto& colors = settings_.startColors;
        p.color = colors.empty() ? Color::White() : colors[Random::Range(0, static_cast<int>(colors.size()))];
        if (!settings_.sprites.empty()) p.sprite = Random::Range(0, static_cast<int>(settings_.sprites.size()));
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Clamped at zero, so a long frame or strong drag stops a particle instead of reversing it:
    // drag 2 over 0.1 s keeps 0.8 of the speed.
    const float keep = std::max(0.f, 1.f - settings_.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings_.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.flutterPhase += p.flutterSpeed * kTwoPi * dt;
    }
    // The survivors keep their order, which Pieces relies on. Those left have an age below their
    // lifetime, so the ratio in PieceOf stays under 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

ParticlePiece ParticleSystem::PieceOf(const Particle& p) const {
    const bool tumbles = p.flutterSpeed != 0;
    // The sign tells which face is seen and the magnitude how wide it looks. With size 0.2, aspect
    // 0.5 and a cosine of -0.5, the piece is 0.05 wide and shaded as a back.
    const float tumble = std::cos(p.flutterPhase);
    const float shade = tumbles && tumble < 0 ? kBackShade : 1.f;
    const Color overLife = settings_.colorOverLifetime.Evaluate(p.age / p.lifetime);
    const Color color{p.color.r * overLife.r * shade, p.color.g * overLife.g * shade, p.color.b * overLife.b * shade,
                      p.color.a * overLife.a};
    const float width = p.size * settings_.aspect * (tumbles ? std::max(kThinnestTumble, std::fabs(tumble)) : 1.f);
    return {p.position, p.rotation, {width, p.size}, color, p.sprite};
}

std::vector<ParticlePiece> ParticleSystem::Pieces() const {
    std::vector<ParticlePiece> pieces;
    pieces.reserve(particles_.size());
    for (const Particle& p : particles_) pieces.push_back(PieceOf(p));
    return pieces;
}

void ParticleSystem::Draw(FrameContext& frame) const {
    if (particles_.empty()) return;
    const int spriteCount = static_cast<int>(settings_.sprites.size());
    std::vector<SDL_Vertex>& vertices = vertices_;
    // One batch of triangles per picture: the plain pieces (-1), then each sprite.
    for (int batch = -1; batch < spriteCount; ++batch) {
        // A null entry in the list leaves the sprite null, so its particles are drawn as plain
        // pieces.
        const Sprite* sprite = batch >= 0 ? settings_.sprites[batch].get() : nullptr;
        Rect uv{0, 0, 0, 0};
        if (sprite) {
            if (!sprite->texture) continue;
            const float w = static_cast<float>(sprite->texture->Width()), h = static_cast<float>(sprite->texture->Height());
            uv = {sprite->region.x / w, sprite->region.y / h, sprite->region.width / w, sprite->region.height / h};
        }
        // DrawTriangles moves the positions in place, so each batch must start from an empty list.
        vertices.clear();
        for (const Particle& p : particles_) {
            if (p.sprite != batch) continue;
            const ParticlePiece piece = PieceOf(p);
            if (ToByte(piece.color.a) == 0) continue;
            AppendQuad(vertices, frame.worldToScreen * Affine2D::TRS(piece.centre, piece.rotation, piece.size), uv,
                       piece.color);
        }
        if (sprite)
            frame.painter.DrawTriangles(*sprite->texture, vertices);
        else
            frame.painter.DrawTriangles(nullptr, vertices);
    }
}

}  // namespace Engine
