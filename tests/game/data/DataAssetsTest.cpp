/*
 * Holds the shipped data tables to the rules the game code relies on: ids, limits, order and file
 * names. The fixture points the asset root at the shipped folder and loads the skin catalogue
 * before each test. The tests then build the paths of lane, prize and thumbnail assets from the
 * catalogue's ids, so a skin added there without its tables or art fails here. LoadTable reports a
 * failed load but still returns, so a test that goes on to read a table asserts it first. The
 * sprite test runs only where the art folder is present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "game/data/master/GameStageActionMaster.h"
#include "game/data/master/GameStageLevelMaster.h"
#include "game/data/master/LaneMaster.h"
#include "game/data/master/LoginBonusMaster.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/master/PrizeMaster.h"
#include "game/data/master/RingMaster.h"
#include "game/data/master/SkinMaster.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/text/Texts.h"

using namespace Data::Master;
using Condition = SkinMaster::Condition;
using SkinType = SkinMaster::SkinType;

namespace {

// The shipped tables, loaded as the game loads them.
class DataAssetsTest : public ::testing::Test {
protected:
    // The root has to be set before the first load, as asset paths are given relative to it. A
    // fatal failure here makes GoogleTest skip the test body, which is why the tests use skins_
    // without checking it.
    void SetUp() override {
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        skins_ = manager_.Load<SkinMaster>("Data/SkinMaster", true);
        ASSERT_TRUE(skins_);
    }

    // Uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot stand in
    // a function that returns one. The caller gets the null pointer and has to stop by itself.
    template <class T>
    std::shared_ptr<T> LoadTable(const std::string& path) {
        auto table = manager_.Load<T>(path, false);
        EXPECT_TRUE(table) << path;
        return table;
    }

    // Joins the ids in the order rings, backgrounds, prizes, and keeps repeats, so that the
    // uniqueness check can still see them.
    std::vector<int> AllSkinIds() const {
        std::vector<int> ids;
        for (SkinType type : {SkinType::Ring, SkinType::Background, SkinType::Prize}) {
            auto ofType = skins_->GetSkinIdList(type);
            ids.insert(ids.end(), ofType.begin(), ofType.end());
        }
        return ids;
    }

    // The Ring folder stands for the whole of the art: once it exists, the sprite test expects the
    // other folders to be filled too.
    static bool HasArt() { return std::filesystem::is_directory(std::filesystem::path(RINGTOSS_ASSETS_DIR) / "Ring"); }

    MasterDataManager manager_;
    std::shared_ptr<SkinMaster> skins_;
};

// Puts in commas from the right, so an insertion never shifts a place still to come. For 1234567
// the places are 4 and then 1, giving "1,234,567"; for 100 the first place is 0 and nothing is
// inserted. Expects a count that is not negative.
std::string WithThousands(int count) {
    std::string digits = std::to_string(count);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// Goes round 5, 6, 7, 8 as the ids rise: 2001 has 5, 2004 has 8 and 2005 has 5 again. As normal
// prizes come first in a table, the result is also the index of the bonus prize.
int NormalPrizeCount(int prizeSkinId) { return 5 + (prizeSkinId - 2001) % 4; }

}  // namespace

// Within a type the ids must run without gaps from the type's first id, in ascending order.
TEST_F(DataAssetsTest, TheCatalogueFollowsItsRules) {
    struct TypeRule { SkinType type; int count; int firstId; };
    const TypeRule rules[] = {{SkinType::Ring, SkinMaster::RingDefineMaxNum, 1},
                              {SkinType::Background, SkinMaster::BackgroundDefineMaxNum, 1001},
                              {SkinType::Prize, SkinMaster::PrizeDefineMaxNum, 2001}};
    for (const auto& rule : rules) {
        auto ids = skins_->GetSkinIdList(rule.type);
        // Fatal, because the loop below indexes ids up to rule.count.
        ASSERT_EQ(static_cast<int>(ids.size()), rule.count);
        EXPECT_LE(rule.count, SkinMaster::SkinMaxCreatableNum);
        for (int i = 0; i < rule.count; ++i) EXPECT_EQ(ids[i], rule.firstId + i);
    }
    auto all = AllSkinIds();
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size()) << "skin ids must be unique";

    // A new player owns these from the start, so each must be in the catalogue and need nothing to
    // unlock.
    for (int id : PlayerDataManager::FirstSetupSkinIds) {
        EXPECT_NE(std::find(all.begin(), all.end(), id), all.end()) << id;
        EXPECT_EQ(skins_->GetNecessaryCount(id), 0) << id;
    }
}

TEST_F(DataAssetsTest, EveryUnlockCanBeReachedAndSaysWhatItNeeds) {
    const auto& starting = PlayerDataManager::FirstSetupSkinIds;
    std::set<Condition> used;
    for (int id : AllSkinIds()) {
        // Starting skins have a necessary count of 0, which the check for a positive count would
        // refuse.
        if (std::find(starting.begin(), starting.end(), id) != starting.end()) continue;
        Condition condition = skins_->GetCondition(id);
        int count = skins_->GetNecessaryCount(id);
        used.insert(condition);
        SCOPED_TRACE("skin " + std::to_string(id));
        EXPECT_GT(count, 0);
        for (const char* language : {"en", "ja"}) {
            Texts::Use(language);
            const std::string text = Texts::Count(skins_->GetConditionText(id), count);
            // The player must read the amount with its thousands grouped in both languages, for
            // example 1500 as "1,500".
            EXPECT_NE(text.find(WithThousands(count)), std::string::npos) << text;
        }
        // The player's record stops counting at these limits, so a skin that needs more could
        // never be unlocked. DayCount has no upper limit to check against.
        switch (condition) {
            case Condition::TotalScore: EXPECT_LE(count, PlayerDataManager::MaxTotalScore); break;
            case Condition::HighScore: EXPECT_LE(count, PlayerDataManager::MaxHighScore); break;
            case Condition::PlayCount: EXPECT_LE(count, PlayerDataManager::MaxTotalPlayCount); break;
            case Condition::WatchVideo: EXPECT_LE(count, 5); break;
            case Condition::Payment: EXPECT_LE(count, PlayerDataManager::MaxCoin); break;
            case Condition::DayCount: break;
        }
    }
    // The loop leaves Japanese in use; English is put back for the tests that run after this one.
    Texts::Use(GameLanguages::EnglishTag);
    EXPECT_EQ(used.size(), 6u) << "every condition unlocks some skin";
}

TEST_F(DataAssetsTest, EveryDifficultyHasItsTables) {
    auto levels = LoadTable<GameStageLevelMaster>("Data/GameStageLevelMaster");
    ASSERT_TRUE(levels);
    // Fatal, because the loop looks up each difficulty up to MaxDifficulty.
    ASSERT_EQ(static_cast<int>(levels->Param().size()), GameStageLevelMaster::MaxDifficulty);
    EXPECT_EQ(levels->GetNeedScoreByDifficulty(1), 0);
    // Starting from 0 also rules out a negative speed at level 1.
    float lastSpeed = 0;
    for (int level = 1; level <= GameStageLevelMaster::MaxDifficulty; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Level 1 has no level before it. The needed score must rise strictly, while the bonus may
        // stay the same from one level to the next.
        if (level > 1) {
            EXPECT_GT(levels->GetNeedScoreByDifficulty(level), levels->GetNeedScoreByDifficulty(level - 1));
            EXPECT_GE(levels->GetBonusScoreByDifficulty(level), levels->GetBonusScoreByDifficulty(level - 1));
        }
        auto action = LoadTable<GameStageActionMaster>("Data/GameStageActionMaster_" + std::to_string(level));
        ASSERT_TRUE(action);
        EXPECT_GE(action->PrizeMoveSpeed(), lastSpeed);
        lastSpeed = action->PrizeMoveSpeed();
        // On the first level prizes stand still: no speed, no change of direction or lane, and no
        // pendulum.
        if (level == 1) {
            EXPECT_EQ(action->PrizeMoveSpeed(), 0.f);
            EXPECT_FALSE(action->IsSingleReverseMoveDirection() || action->IsAllReverseMoveDirection() ||
                         action->IsRandomMoveDirection() || action->IsMoveLane() ||
                         action->PrizePendulumProbability() > 0);
        }
    }
}

TEST_F(DataAssetsTest, EveryBackgroundPrizeAndRingSkinHasItsTables) {
    // The expectation inside LoadTable is the whole check here, so its result is dropped.
    for (int id : skins_->GetSkinIdList(SkinType::Background))
        LoadTable<LaneMaster>("Data/LaneMaster_" + std::to_string(id));

    for (int id : skins_->GetSkinIdList(SkinType::Prize)) {
        auto prizes = LoadTable<PrizeMaster>("Data/PrizeMaster_" + std::to_string(id));
        ASSERT_TRUE(prizes);
        SCOPED_TRACE("prize skin " + std::to_string(id));
        // The order counts as well as the names: normal prizes, then the bonus, then the fake. For
        // 2001 that is _0 to _4, the bonus at index 5 and the fake at index 6.
        std::vector<std::string> expected;
        for (int n = 0; n < NormalPrizeCount(id); ++n) expected.push_back("Prize/" + std::to_string(id) + "_" + std::to_string(n));
        expected.push_back("Prize/" + std::to_string(id) + "_bonus");
        expected.push_back("Prize/" + std::to_string(id) + "_fake");
        std::vector<std::string> paths;
        for (const auto& prize : prizes->Prizes()) paths.push_back(prize.spSkin.Path());
        EXPECT_EQ(paths, expected);
        EXPECT_TRUE(prizes->Prizes()[NormalPrizeCount(id)].kind == Data::Model::PrizeKind::Bonus);
        EXPECT_TRUE(prizes->Prizes()[NormalPrizeCount(id) + 1].kind == Data::Model::PrizeKind::Fake);
        EXPECT_GE(prizes->BonusRatio(), 5);
        EXPECT_LE(prizes->BonusRatio(), 10);
        EXPECT_GE(prizes->FakeRatio(), 10);
        EXPECT_LE(prizes->FakeRatio(), 15);
    }

    auto rings = LoadTable<RingMaster>("Data/RingMaster");
    ASSERT_TRUE(rings);
    std::vector<int> ringIds;
    for (const auto& param : rings->RingParams()) ringIds.push_back(param.skinId);
    // Comparing whole lists catches a ring without an entry, an entry without a ring, and a
    // different order.
    EXPECT_EQ(ringIds, skins_->GetSkinIdList(SkinType::Ring));
}

TEST_F(DataAssetsTest, TheLoginBonusRisesOverTheWeek) {
    auto bonus = LoadTable<LoginBonusMaster>("Data/LoginBonusMaster");
    ASSERT_TRUE(bonus);
    // Listens from before the first lookup, to show that no day from 0 to CycleDays - 1 logs an
    // error.
    Engine::LogCapture log;
    for (int day = 1; day < LoginBonusMaster::CycleDays; ++day)
        EXPECT_GT(bonus->GetBonusCoin(day), bonus->GetBonusCoin(day - 1)) << day;
    EXPECT_GE(bonus->GetBonusCoin(6), 2 * bonus->GetBonusCoin(5));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(DataAssetsTest, EverySpriteATableNamesExists) {
    if (!HasArt()) GTEST_SKIP() << "the art is not in assets/ yet";
    Engine::LogCapture log;
    // ASSERT leaves only the lambda, so one missing sprite does not hide the others. Comparing the
    // path catches an entry that points at another skin's picture.
    auto expectSprite = [](const std::shared_ptr<Engine::Sprite>& sprite, const std::string& path) {
        ASSERT_TRUE(sprite) << path;
        EXPECT_EQ(sprite->path, path);
    };
    for (int id : AllSkinIds()) expectSprite(skins_->GetThumbnailSprite(id), "Thumbnail/" + std::to_string(id));

    for (int id : skins_->GetSkinIdList(SkinType::Background)) {
        auto lanes = LoadTable<LaneMaster>("Data/LaneMaster_" + std::to_string(id));
        ASSERT_TRUE(lanes);
        auto group = lanes->GetLaneSpriteGroup();
        const char* heights[] = {"low", "middle", "high"};
        // The group is indexed from low to high, so two lanes swapped in the table fail here.
        for (int h = 0; h < 3; ++h) expectSprite(group[h], "Lane/" + std::to_string(id) + "_" + heights[h]);
    }
    for (int id : skins_->GetSkinIdList(SkinType::Prize)) {
        auto prizes = LoadTable<PrizeMaster>("Data/PrizeMaster_" + std::to_string(id));
        ASSERT_TRUE(prizes);
        // The path is compared with the table's own entry, so this shows that the picture loads;
        // the names themselves are checked in the test of the tables above.
        for (const auto& prize : prizes->Prizes()) expectSprite(prize.spSkin.Load(), prize.spSkin.Path());
    }
    auto rings = LoadTable<RingMaster>("Data/RingMaster");
    ASSERT_TRUE(rings);
    for (int id : skins_->GetSkinIdList(SkinType::Ring)) {
        auto pair = rings->GetSpritePair(id);
        ASSERT_TRUE(pair) << id;
        // Index 0 of the pair is the back half and index 1 the front.
        expectSprite((*pair)[0], "Ring/" + std::to_string(id) + "_back");
        expectSprite((*pair)[1], "Ring/" + std::to_string(id) + "_front");
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}
