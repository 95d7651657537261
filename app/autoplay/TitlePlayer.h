#pragma once
#include <optional>

#include "app/autoplay/ScenePlayer.h"

namespace AutoPlay {

// The title screen: closes the login bonus once it is granted, takes the
// present when one waits, now and then looks at the skins between two plays
// (mostly when the new-skin mark shows) and otherwise starts a play.
class TitlePlayer : public ScenePlayer {
public:
    static constexpr float SkinVisitChanceWithNewSkin = 0.75f;
    static constexpr float SkinVisitChance = 0.1f;

    void Step(PlayContext& context) override;

protected:
    void OnEnter(PlayContext& context) override;

private:
    bool WantsSkins(PlayContext& context);

    std::optional<bool> wantsSkins_;
    bool hasVisitedSkins_ = false;  // since the last play
};

}  // namespace AutoPlay
