#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/SpriteAsset.h"
#include "game/shell/EnumExtensions.h"

namespace Data { class JsonReader; }

namespace Data::Master {

// Every cosmetic skin with the condition that unlocks it. One copy is shared
// for the whole run and never changes.
class SkinMaster {
public:
    static constexpr int RingDefineMaxNum = 26;
    static constexpr int BackgroundDefineMaxNum = 12;
    static constexpr int PrizeDefineMaxNum = 20;
    static constexpr int SkinMaxCreatableNum = 26;  // cells of the skin list, enough for the largest type

    enum class SkinType : int { Ring = 0, Background = 1, Prize = 2 };

    // How a skin is unlocked; necessaryCount is compared with the record's count of that kind.
    enum class Condition : int {
        TotalScore = 0,
        HighScore = 1,
        PlayCount = 2,
        DayCount = 3,    // login-bonus days
        WatchVideo = 4,  // rewarded videos watched for this skin
        Payment = 5,     // a price in coins
    };

    friend constexpr std::array<ExtensionMethods::EnumEntry<SkinType>, 3> EnumDeclaration(SkinType) {
        return {{{SkinType::Ring, "Ring"}, {SkinType::Background, "Background"}, {SkinType::Prize, "Prize"}}};
    }
    friend constexpr std::array<ExtensionMethods::EnumEntry<Condition>, 6> EnumDeclaration(Condition) {
        return {{{Condition::TotalScore, "TotalScore"},
                 {Condition::HighScore, "HighScore"},
                 {Condition::PlayCount, "PlayCount"},
                 {Condition::DayCount, "DayCount"},
                 {Condition::WatchVideo, "WatchVideo"},
                 {Condition::Payment, "Payment"}}};
    }

    struct SkinParam {
        int skinId = 0;
        SkinType skinType = SkinType::Ring;
        Condition condition = Condition::TotalScore;
        std::string conditionText;  // the key of its text; the necessary count fills {count}
        int necessaryCount = 0;
        Data::SpriteAsset spThumbnail;
        void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
    };

    static std::shared_ptr<SkinMaster> FromJson(const nlohmann::json& json, const std::string& path);

    // The skins of the condition that the count has reached (a count equal to
    // the need is enough) and that are not in ignoreIds, in catalogue order.
    std::vector<int> FetchAllAchieveSkinIds(Condition condition, int achieveCount,
                                            const std::vector<int>* ignoreIds) const;
    // The ids of every skin of the type, in catalogue order.
    std::vector<int> GetSkinIdList(SkinType type) const;

    // Fields of the first entry of the skin. An id the catalogue lacks logs an
    // error and answers TotalScore, "", 0 and none.
    Condition GetCondition(int skinId) const;
    std::string GetConditionText(int skinId) const;
    int GetNecessaryCount(int skinId) const;
    std::shared_ptr<Engine::Sprite> GetThumbnailSprite(int skinId) const;

private:
    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
    const SkinParam* FindSkinParam(int skinId) const;

    std::vector<SkinParam> skinParams;
};

}  // namespace Data::Master
