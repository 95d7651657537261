#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/data/master/SkinMaster.h"

namespace Skin {

// The unlock condition of a skin and the player's progress towards it.
class ConditionLabel : public Engine::Component {
public:
    // The progress: the player's value fills {current}, the necessary count {needed}.
    static constexpr const char* ProgressTextKey = "skin.detail.progress";

    // Editor-set: the condition text of the catalogue with its number, and the progress ("120 / 300").
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> rate;

    const Data::Master::SkinMaster* SkinMaster() const { return skinMaster.get(); }

    void Initialize(int skinId);
    // The player's current value for the skin's condition, in full: it may
    // exceed the necessary count.
    std::string FetchAchievedRateText(int skinId) const;

protected:
    void Awake() override;

private:
    std::shared_ptr<Data::Master::SkinMaster> skinMaster;
};

}  // namespace Skin
