#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/login_bonus/LoginBonusPopup.h"

namespace Title {

// The controller of the title screen: it puts up the player's background and
// the coin display, and offers the login bonus of the day.
class TitleManager : public Engine::Component {
public:
    // Editor-set.
    Engine::Ref<LoginBonus::LoginBonusPopup> loginBonusPopup;

    const char* StateName() const override { return "TitleManager"; }
    void WriteState(nlohmann::ordered_json& out) const override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Title
