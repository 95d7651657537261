/*
 * Shows a skin's unlock condition and how far the player has come, combining the catalogue's
 * condition and necessary count with the matching value from the player's record. Initialize can
 * be called again to refresh the texts after progress.
 */
#include "game/skin/ConditionLabel.h"

#include "engine/core/Log.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/RequireLinks.h"
#include "game/skin/SkinCatalogue.h"
#include "game/text/Texts.h"

namespace Skin {

using Condition = Data::Master::SkinMaster::Condition;

void ConditionLabel::Awake() {
    RequireLink(title, "Skin::ConditionLabel", "title");
    RequireLink(rate, "Skin::ConditionLabel", "rate");
    skinMaster = SkinCatalogue::Load();
}

void ConditionLabel::Initialize(int skinId) {
    // Fetched here as well as in Awake, so filling the label does not depend on Awake having set
    // the catalogue.
    skinMaster = SkinCatalogue::Load();
    const int necessaryCount = skinMaster->GetNecessaryCount(skinId);
    title->SetText(Texts::Count(skinMaster->GetConditionText(skinId), necessaryCount));
    rate->SetText(Texts::Get(ProgressTextKey, {{"current", FetchAchievedRateText(skinId)},
                                               {"needed", std::to_string(necessaryCount)}}));
}

// Needs skinMaster, so Awake or Initialize must have run before.
std::string ConditionLabel::FetchAchievedRateText(int skinId) const {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    switch (skinMaster->GetCondition(skinId)) {
        case Condition::TotalScore: return std::to_string(player.TotalScore());
        case Condition::HighScore: return std::to_string(player.HighScore());
        case Condition::PlayCount: return std::to_string(player.TotalPlayCount());
        case Condition::DayCount: return std::to_string(player.LoginBonusCount());
        // Counted per skin, unlike the other values, which belong to the player as a whole.
        case Condition::WatchVideo: return std::to_string(player.GetBrowsedMovieCount(skinId));
        case Condition::Payment: return std::to_string(player.Coin());
    }
    // Reached only by a condition without a case above; the progress then has no current value.
    Engine::Log::Error("conditionが未定義");
    return {};
}

}  // namespace Skin
