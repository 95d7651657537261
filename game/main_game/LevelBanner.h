#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace MainGame {

// The sign of a level rise: a strip across the screen reading the new level
// pops in at once, holds a moment and fades out, so the player knows why the
// prizes start to move.
class LevelBanner : public Engine::Component {
public:
    static constexpr float PopScale = 1.4f;
    static constexpr float PopSeconds = 0.25f;
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.35f;

    // Editor-set.
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::Label> levelLabel;
    std::string levelTextKey;  // its text, with {level} for the new level

    bool IsShown() const { return group->Alpha() > 0; }
    // Shows `level` from this frame on; a rise during the last one starts it again.
    void Play(int level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Sequence animation;
};

}  // namespace MainGame
