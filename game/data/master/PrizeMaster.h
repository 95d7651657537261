#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/model/Prize.h"

namespace Data { class JsonReader; }

namespace Data::Master {

// The prizes of one prize skin and how often a bonus or a fake one comes up.
// Loading checks that every kind the ratios can draw is in the list, so a draw
// always has a prize to give.
class PrizeMaster {
public:
    // The kind a roll selects.
    using SelectedPrizeType = Data::Model::PrizeKind;

    static std::shared_ptr<PrizeMaster> FromJson(const nlohmann::json& json, const std::string& path);

    const std::vector<Data::Model::Prize>& Prizes() const { return prizes; }
    int BonusRatio() const { return bonusRatio; }
    int FakeRatio() const { return fakeRatio; }

    // The next prize; with ignoreFake a fake prize is never given (its share goes to the normal ones).
    const Data::Model::Prize& FetchRandomModel(bool ignoreFake);
    // The same draw for a given roll of 1 to 100.
    const Data::Model::Prize& FetchModelForRoll(int roll, bool ignoreFake);

private:
    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
    void Initialize();
    SelectedPrizeType SelectPrizeType(int roll) const;

    std::vector<Data::Model::Prize> prizes;
    int bonusRatio = 0;
    int fakeRatio = 0;

    // Split out of `prizes` at the first draw, as indices into it.
    bool isInitialized = false;
    std::vector<std::size_t> NormalPrizes;
    std::size_t BonusPrize = 0;
    std::size_t FakePrize = 0;
};

}  // namespace Data::Master
