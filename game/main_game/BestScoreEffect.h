#pragma once
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

// The celebration of the moment a play first passes the stored high score:
// a caption fades in and out, confetti flies in from beyond both screen
// edges, a fanfare sounds and the phone vibrates when the player allows it.
class BestScoreEffect : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float HoldSeconds = 1.0f;
    // The emitters sit this far beyond the screen edges, whatever the screen's width.
    static constexpr float CrackerEdgeOffset = 1.0f;

    // Editor-set.
    Engine::Ref<Engine::Label> bestLabel;
    Engine::Ref<Engine::ParticleSystem> crackerLeft;
    Engine::Ref<Engine::ParticleSystem> crackerRight;

    // Runs the whole effect once; a second call plays it again.
    void Play();

protected:
    void Awake() override;
    void Start() override;

private:
    void PlaceCrackersBeyondScreenEdges();
    void PlayLabelAnimation();
};
