#pragma once
#include <optional>

#include "app/autoplay/ScenePlayer.h"
#include "game/data/master/SkinMaster.h"

namespace Skin {
class SkinManager;
}

namespace AutoPlay {

// The skin screen: equips a skin it has just acquired, or now and then
// another of those it owns, and goes back to the title.
class SkinPlayer : public ScenePlayer {
public:
    using SkinType = Data::Master::SkinMaster::SkinType;
    static constexpr float ChangeOwnedSkinChance = 0.5f;

    void Step(PlayContext& context) override;

protected:
    void OnEnter(PlayContext& context) override;

private:
    struct Goal {
        int id;
        SkinType type;
    };

    std::optional<Goal> ChooseSkin(PlayContext& context, const Skin::SkinManager& manager) const;
    void Equip(PlayContext& context, const Skin::SkinManager& manager);

    std::optional<Goal> goal_;
    bool isDone_ = false;
};

}  // namespace AutoPlay
