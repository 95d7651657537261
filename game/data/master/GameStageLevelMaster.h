#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Data { class JsonReader; }

namespace Data::Master {

// The difficulty table: entry i is difficulty i + 1.
class GameStageLevelMaster {
public:
    static constexpr int DefaultDifficulty = 1;
    static constexpr int MaxDifficulty = 12;
    // Asked for past the last difficulty: a score no play reaches (scores stop at 999999).
    static constexpr int UnreachableNeedScore = 1000000;

    struct StageLevelParam {
        int needScore = 0;   // the play score at which this difficulty is reached
        int bonusScore = 0;  // added to each successful throw at this difficulty
        void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
    };

    static std::shared_ptr<GameStageLevelMaster> FromJson(const nlohmann::json& json, const std::string& path);

    const std::vector<StageLevelParam>& Param() const { return param; }

    // needScore of the difficulty; UnreachableNeedScore above MaxDifficulty.
    int GetNeedScoreByDifficulty(int difficulty) const;
    // bonusScore of the difficulty, 1 to MaxDifficulty.
    int GetBonusScoreByDifficulty(int difficulty) const;

private:
    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
    // The entry of a difficulty 1 to MaxDifficulty, or none with an error logged.
    const StageLevelParam* EntryOf(int difficulty) const;

    std::vector<StageLevelParam> param;
};

}  // namespace Data::Master
