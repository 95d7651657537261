#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"

using DataTest::At;
using Engine::LogLevel;

namespace {

// A record of a few weeks' play, every field set, as the game writes it.
const std::string kPlayedRecord =
    R"({"coin":1234,"highScore":5678,"totalScore":40000,"totalPlayCount":42,)"
    R"("browsedMovieCounts":[{"skinId":5,"count":2},{"skinId":1004,"count":1}],)"
    R"("lastLoginTime":20240305,"loginBonusCount":9,"lastPresentReceivedTime":"2024/03/05 10:00:00",)"
    R"("loginBonusAcquiredCount":3,"selectRingSkinId":5,"selectBackgroundSkinId":1004,"selectPrizeSkinId":2003,)"
    R"("acquiredSkinIds":[1,2,1001,2001,5,1004,2003],"newSkinIds":[7,8],)"
    R"("isFirstPlayFinished":true,"isActiveVibrate":true,"isActiveAudio":true})";

// The text with the value of `key` replaced; the value runs to the next top-level comma or brace.
std::string WithValue(const std::string& text, const std::string& key, const std::string& value) {
    const std::string quoted = "\"" + key + "\":";
    const auto start = text.find(quoted);
    EXPECT_NE(start, std::string::npos) << key;
    auto end = start + quoted.size();
    for (int depth = 0; end < text.size(); ++end) {
        const char c = text[end];
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
        }
        if (c == ',' && depth == 0) break;
    }
    return text.substr(0, start + quoted.size()) + value + text.substr(end);
}

class PlayerRecordRepairTest : public ::testing::Test {
protected:
    PlayerRecordRepairTest() {
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        MasterDataManager::ResetForTest();
    }
    PlayerDataManager& StartWith(const std::string& stored) {
        Engine::Prefs::SetString(PlayerDataManager::PlayerDataKey, stored);
        log_.Clear();
        manager_.emplace();
        return *manager_;
    }
    std::string Stored() { return Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey); }
    std::string KeptAside() { return Engine::Prefs::GetString("PlayerData.corrupt.20240305101500"); }

    DataTest::TempPrefs prefs_;
    DataTest::FixedClock clock_{At(2024, 3, 5, 10, 15, 0)};
    Engine::LogCapture log_;
    std::optional<PlayerDataManager> manager_;
};

}  // namespace

// One field of the wrong type costs that field only: it takes the new
// record's value, one error names it, the original text is kept aside, and
// the repaired record (every other field as it was) is saved at once.
TEST_F(PlayerRecordRepairTest, AFieldOfTheWrongTypeIsRepairedAloneForEachField) {
    struct Case { const char* key; const char* wrong; const char* repaired; bool losesSkins = false; };
    const Case kCases[] = {
        {"coin", R"("1234")", "0"},
        {"coin", "1234.0", "0"},
        {"highScore", "null", "0"},
        {"totalScore", "[40000]", "0"},
        {"totalPlayCount", "true", "0"},
        {"browsedMovieCounts", R"({"skinId":5})", "[]"},
        {"lastLoginTime", R"("20240305")", "0"},
        {"loginBonusCount", "9.5", "0"},
        {"lastPresentReceivedTime", "20240305", R"("")"},
        {"loginBonusAcquiredCount", "{}", "0"},
        {"selectRingSkinId", R"("5")", "1"},
        {"selectBackgroundSkinId", "1004.0", "1001"},
        {"selectPrizeSkinId", "false", "2001"},
        // The owned skins are gone with the list: the first set-up gives the
        // starting ones back and equips them.
        {"acquiredSkinIds", R"("1,2")", "[1,2,1001,2001]", true},
        {"newSkinIds", "7", "[]"},
        {"isFirstPlayFinished", "1", "false"},
        {"isActiveVibrate", R"("true")", "false"},
        {"isActiveAudio", "null", "false"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.wrong);
        DataTest::TempPrefs prefs;
        const std::string broken = WithValue(kPlayedRecord, c.key, c.wrong);
        StartWith(broken);
        std::string expected = WithValue(kPlayedRecord, c.key, c.repaired);
        if (c.losesSkins)
            expected = WithValue(WithValue(WithValue(expected, "selectRingSkinId", "1"), "selectBackgroundSkinId", "1001"),
                                 "selectPrizeSkinId", "2001");
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(log_.Count(LogLevel::Error, "repaired: PlayerData at " + std::string(c.key)), 1);
        EXPECT_EQ(KeptAside(), broken);
    }
}

// Lists drop only what the game cannot use: wrong items, repeats, ids the
// catalogue lacks, and new ids already owned (a skin seen is owned).
TEST_F(PlayerRecordRepairTest, ListsKeepTheirUsableIdsInOrder) {
    struct Case { const char* key; const char* stored; const char* repaired; };
    const Case kCases[] = {
        {"acquiredSkinIds", R"([1,"x",2,1001,2001,5,1004,2003,5,99999])", "[1,2,1001,2001,5,1004,2003]"},
        {"newSkinIds", "[7,2,8,7,-3]", "[7,8]"},
        {"browsedMovieCounts", R"([{"skinId":5,"count":2},{"skinId":5,"count":9},{"skinId":777,"count":1},)"
                               R"({"skinId":1004,"count":1}])",
         R"([{"skinId":5,"count":2},{"skinId":1004,"count":1}])"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        DataTest::TempPrefs prefs;
        StartWith(WithValue(kPlayedRecord, c.key, c.stored));
        EXPECT_EQ(Stored(), WithValue(kPlayedRecord, c.key, c.repaired));
        EXPECT_GE(log_.Count(LogLevel::Error, "repaired: PlayerData at " + std::string(c.key)), 1);
    }
}

// Stored numbers beyond the game's limits are brought to the limit, so a
// balance never shows more than the coin display holds.
TEST_F(PlayerRecordRepairTest, NumbersBeyondTheirLimitsAreBroughtToTheLimit) {
    struct Case { const char* key; const char* stored; const char* repaired; };
    const Case kCases[] = {
        {"coin", "5000000", "99999"},        {"coin", "-5", "0"},
        {"highScore", "2000000", "999999"},  {"totalScore", "50001", "50000"},
        {"totalPlayCount", "101", "100"},    {"loginBonusCount", "-1", "0"},
        {"lastLoginTime", "-20240305", "0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        DataTest::TempPrefs prefs;
        StartWith(WithValue(kPlayedRecord, c.key, c.stored));
        EXPECT_EQ(Stored(), WithValue(kPlayedRecord, c.key, c.repaired));
        EXPECT_EQ(log_.Count(LogLevel::Error, "repaired: PlayerData at " + std::string(c.key)), 1);
    }
}

// Equipped ids missing or unknown equip the starting skin of their kind; a
// record of an earlier build without the keys equips them too, not skin 0.
TEST_F(PlayerRecordRepairTest, EquippedSkinsTheCatalogueLacksFallBackToTheStartingOnes) {
    const std::string unknown = WithValue(WithValue(WithValue(kPlayedRecord, "selectRingSkinId", "1001"),
                                                    "selectBackgroundSkinId", "77777"),
                                          "selectPrizeSkinId", "-1");
    const std::string none = R"({"coin":5,"acquiredSkinIds":[1,2,1001,2001],"isFirstPlayFinished":true})";
    struct Case { const std::string& stored; int errors; };
    for (const Case& c : {Case{unknown, 3}, Case{none, 0}}) {
        SCOPED_TRACE(c.stored);
        DataTest::TempPrefs prefs;
        auto& player = StartWith(c.stored);
        EXPECT_EQ(player.SelectRingSkinId(), PlayerDataManager::DefaultRingSkinId);
        EXPECT_EQ(player.SelectBackgroundSkinId(), PlayerDataManager::DefaultBackgroundSkinId);
        EXPECT_EQ(player.SelectPrizeSkinId(), PlayerDataManager::DefaultPrizeSkinId);
        EXPECT_EQ(log_.Count(LogLevel::Error, "the starting skin"), c.errors);
    }
}

// A record within the rules loads untouched: nothing repaired, nothing kept aside, nothing saved.
TEST_F(PlayerRecordRepairTest, ASoundRecordIsLoadedAsItIs) {
    StartWith(kPlayedRecord);
    EXPECT_EQ(Stored(), kPlayedRecord);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
    EXPECT_EQ(KeptAside(), "");
}

// Stored lists of 2 x 200 000 ids took the start quadratic time; they are cut
// to the catalogue's ids at the door, in one pass, and the start is immediate.
TEST_F(PlayerRecordRepairTest, HugeSkinListsAreCutToTheCatalogueInLinearWork) {
    std::string owned = "1,2,1001,2001", fresh = "7";
    for (int i = 0; i < 200000; ++i) {
        owned += "," + std::to_string(100000 + i);
        fresh += "," + std::to_string(i % 2 ? 8 : 300000 + i);
    }
    auto& player = StartWith(WithValue(WithValue(kPlayedRecord, "acquiredSkinIds", "[" + owned + "]"), "newSkinIds",
                                       "[" + fresh + "]"));
    EXPECT_EQ(player.AcquiredSkinIds(), (std::vector<int>{1, 2, 1001, 2001}));
    EXPECT_EQ(player.NewSkinIds(), (std::vector<int>{7, 8}));
    EXPECT_EQ(log_.Count(LogLevel::Error, "were dropped"), 2);
}
