/*
 * Checks which loads share a table and which make a new one. The skin catalogue is kept by the
 * manager and handed out again, while other tables are read afresh for each caller. Results are
 * compared by pointer, since equal content would not tell a shared table from a copy.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/data/master/GameStageLevelMaster.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/master/PrizeMaster.h"
#include "game/data/master/RingMaster.h"

using namespace Data::Master;

namespace {

class MasterDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR); }
    MasterDataManager manager_;
};

}  // namespace

TEST_F(MasterDataManagerTest, TheSkinCatalogueIsSharedOnceLoaded) {
    auto first = manager_.Load<SkinMaster>("Data/SkinMaster", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(manager_.Load<SkinMaster>("Data/SkinMaster", true), first);

    auto uncached = manager_.Load<SkinMaster>("Data/SkinMaster", false);
    EXPECT_NE(uncached, first);
    // The load without the flag did not just bypass the shared catalogue, it replaced it: the next
    // shared load returns the newer one.
    EXPECT_EQ(manager_.Load<SkinMaster>("Data/SkinMaster", true), uncached);
}

TEST_F(MasterDataManagerTest, EveryOtherTableIsAPrivateCopyWhateverTheFlag) {
    auto ring = manager_.Load<RingMaster>("Data/RingMaster", true);
    ASSERT_TRUE(ring);
    EXPECT_NE(manager_.Load<RingMaster>("Data/RingMaster", true), ring);

    auto levels = manager_.Load<GameStageLevelMaster>("Data/GameStageLevelMaster", true);
    EXPECT_NE(manager_.Load<GameStageLevelMaster>("Data/GameStageLevelMaster", true), levels);

    // A prize master is changed by its first draw: one prize's draws never touch another's copy.
    auto prizeA = manager_.Load<PrizeMaster>("Data/PrizeMaster_2001", false);
    auto prizeB = manager_.Load<PrizeMaster>("Data/PrizeMaster_2001", false);
    ASSERT_TRUE(prizeA && prizeB);
    // Different addresses show that the models belong to separate tables, even for the same roll.
    EXPECT_NE(&prizeA->FetchModelForRoll(1, false), &prizeB->FetchModelForRoll(1, false));
}

TEST_F(MasterDataManagerTest, AMissingAssetIsNoneWithTheError) {
    Engine::LogCapture log;
    EXPECT_EQ(manager_.Load<RingMaster>("Data/RingMaster_404", true), nullptr);
    // The catalogue takes the shared path, so its failure is checked apart from that of a plain
    // table.
    EXPECT_EQ(manager_.Load<SkinMaster>("Data/NoSuchCatalogue", true), nullptr);
    EXPECT_TRUE(log.Contains("Data/RingMaster_404"));
}
