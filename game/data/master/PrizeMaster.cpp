/*
 * Draws a random prize from a list of normal, bonus and fake ones by percentage. Loading fills the
 * list and both ratios and rejects a combination that a draw could not serve. A draw turns its
 * roll into a kind through SelectPrizeType, then picks a prize of that kind through indices that
 * the first draw builds. Those indices are built once, so they rely on the list staying as it was
 * loaded.
 */
#include "game/data/master/PrizeMaster.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/JsonReader.h"
#include "game/shell/ListExtensions.h"

namespace Data::Master {

namespace {

using Data::Model::PrizeKind;
bool IsNormal(const Data::Model::Prize& prize) { return prize.kind == PrizeKind::Normal; }
bool IsBonus(const Data::Model::Prize& prize) { return prize.kind == PrizeKind::Bonus; }
bool IsFake(const Data::Model::Prize& prize) { return prize.kind == PrizeKind::Fake; }

}  // namespace

std::shared_ptr<PrizeMaster> PrizeMaster::FromJson(const nlohmann::json& json, const std::string& path) {
    return Data::JsonReader::ReadAsset(json, path, &PrizeMaster::ReadFields);
}

void PrizeMaster::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "prizes", prizes);
    reader.Field(object, "bonusRatio", bonusRatio);
    reader.Field(object, "fakeRatio", fakeRatio);
    if (!reader.Ok()) return;
    auto holds = [&](bool (*kind)(const Data::Model::Prize&)) { return std::any_of(prizes.begin(), prizes.end(), kind); };
    // A normal prize is needed even when the ratios add up to 100, because ignoreFake and a roll
    // out of range both fall back to one.
    if (bonusRatio < 0 || fakeRatio < 0 || bonusRatio + fakeRatio > 100)
        reader.FailField("bonusRatio", "bonusRatio and fakeRatio must be 0 or more and add up to at most 100");
    else if (!holds(IsNormal))
        reader.FailField("prizes", "needs at least one normal prize");
    else if (bonusRatio > 0 && !holds(IsBonus))
        reader.FailField("prizes", "needs a bonus prize, as bonusRatio is above 0");
    else if (fakeRatio > 0 && !holds(IsFake))
        reader.FailField("prizes", "needs a fake prize, as fakeRatio is above 0");
}

const Data::Model::Prize& PrizeMaster::FetchRandomModel(bool ignoreFake) {
    return FetchModelForRoll(Engine::Random::Range(1, 101), ignoreFake);
}

const Data::Model::Prize& PrizeMaster::FetchModelForRoll(int roll, bool ignoreFake) {
    Initialize();
    SelectedPrizeType kind = SelectPrizeType(roll);
    // With ignoreFake a fake roll matches neither test and falls through to the normal pick, so
    // the odds of a bonus stay the same.
    if (kind == SelectedPrizeType::Fake && !ignoreFake) return prizes[FakePrize];
    if (kind == SelectedPrizeType::Bonus) return prizes[BonusPrize];
    // A master holds a normal prize (checked when loaded), so there is one to pick.
    return prizes[ExtensionMethods::ListExtensions::Random(NormalPrizes).value_or(0)];
}

void PrizeMaster::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    for (std::size_t i = 0; i < prizes.size(); ++i)
        if (IsNormal(prizes[i])) NormalPrizes.push_back(i);
    auto firstOf = [&](bool (*kind)(const Data::Model::Prize&)) {
        // With no match this is prizes.size(), which is not a valid index. It is not used as one,
        // since loading demands a prize for a ratio above 0 and a ratio of 0 is never selected.
        return static_cast<std::size_t>(std::find_if(prizes.begin(), prizes.end(), kind) - prizes.begin());
    };
    BonusPrize = firstOf(IsBonus);
    FakePrize = firstOf(IsFake);
}

PrizeMaster::SelectedPrizeType PrizeMaster::SelectPrizeType(int roll) const {
    const std::pair<SelectedPrizeType, int> weights[] = {{SelectedPrizeType::Bonus, bonusRatio},
                                                         {SelectedPrizeType::Fake, fakeRatio},
                                                         {SelectedPrizeType::Normal, 100 - bonusRatio - fakeRatio}};
    // A roll below 1 would pick a kind of weight 0; it is as wrong as one above 100.
    if (roll >= 1) {
        // The kind whose weight brings the roll to 0 or below wins. With bonusRatio 10 and
        // fakeRatio 20, rolls 1 to 10 give Bonus, 11 to 30 Fake and 31 to 100 Normal; a roll of
        // 101 still has 1 left and reaches the error.
        for (const auto& [kind, weight] : weights) {
            roll -= weight;
            if (roll <= 0) return kind;
        }
    }
    Engine::Log::Error("ランダム処理が正常でない");
    return SelectedPrizeType::Normal;
}

}  // namespace Data::Master
