/*
 * Buys and equips a ring skin by scripted taps in one headless run, then starts the game again to
 * see that both were kept. A player record is stored first, each run opens the Skin scene on the
 * same data directory, and the checks read the state it leaves. Only that directory carries
 * progress from one run to the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "HeadlessSession.h"
#include "engine/storage/PrefStore.h"

namespace {

// Screen pixels of the headless 1080 x 1920 reference screen.
constexpr const char* BuyAndEquipRing4 =
    "wait-scene Skin\n"
    "+10 press 740 436\n"  // Cell3, ring skin 4 for 100 coins: opens its popup
    "+1 release 740 436\n"
    "+20 press 540 1370\n"  // the popup's coinPurchaseButton, once the popup has faded in
    "+1 release 540 1370\n"
    "+10 press 740 436\n"  // Cell3 again, now acquired: equips it
    "+1 release 740 436\n"
    "+10 quit\n";
constexpr const char* LookAtTheList = "wait-scene Skin\n+10 quit\n";

class SkinJourneyTest : public ::testing::Test {
protected:
    void StoreRecord(const nlohmann::json& record) {
        // Local to this call, so the store object is gone before a run opens the same directory.
        Engine::PrefStore store(data_.Path());
        ASSERT_TRUE(store.SetString("PlayerData", record.dump()));
    }

    // One headless run of the game straight into the Skin scene; its state.
    nlohmann::json Run(const std::string& script) {
        const AppTest::SessionResult run = AppTest::RunSession(
            {"--data-dir", data_.Path().string(), "--clock", "2026-01-01 09:00:00", "--scene", "Skin"}, script);
        EXPECT_EQ(run.exitCode, 0) << run.LogText();
        return run.state;
    }

private:
    TestFolders::Folder data_{"skin-journey"};
};

TEST_F(SkinJourneyTest, ARingBoughtWithCoinsAndEquippedIsStillEquippedAfterARestart) {
    StoreRecord({{"coin", 500}, {"isFirstPlayFinished", true}});

    const nlohmann::json bought = Run(BuyAndEquipRing4);
    // A discarded value is what nlohmann's non-throwing parse gives for bad text; the lookups
    // below need an object.
    ASSERT_FALSE(bought.is_discarded());
    EXPECT_EQ(bought["scene"], "Skin");
    EXPECT_TRUE(bought["errors"].empty()) << bought["errors"];
    EXPECT_EQ(bought["player"]["coin"], 400);
    EXPECT_EQ(bought["player"]["selectRingSkinId"], 4);
    // The stored record names no skins, so the first four come from the game itself; arrays
    // compare in order, so 4 must stand last.
    EXPECT_EQ(bought["player"]["acquiredSkinIds"], nlohmann::json({1, 2, 1001, 2001, 4}));
    EXPECT_TRUE(bought["player"]["newSkinIds"].empty());
    const nlohmann::json& list = bought["SkinManager"];
    EXPECT_EQ(list["NowSkinType"], "Ring");
    EXPECT_EQ(list["SelectedTabId"], 0);
    EXPECT_EQ(list["IsPopupOpen"], false);
    EXPECT_EQ(list["MySkinId"], 4);
    EXPECT_EQ(list["SelectedElement"], 4);
    ASSERT_EQ(list["Cells"].size(), 26u);
    EXPECT_EQ(list["Cells"][3], 4);

    // This script taps nothing, so ring 4 and the 400 coins can only come from what the first run
    // saved.
    const nlohmann::json restarted = Run(LookAtTheList);
    ASSERT_FALSE(restarted.is_discarded());
    EXPECT_TRUE(restarted["errors"].empty()) << restarted["errors"];
    EXPECT_EQ(restarted["player"]["selectRingSkinId"], 4);
    EXPECT_EQ(restarted["player"]["coin"], 400);
    EXPECT_EQ(restarted["SkinManager"]["SelectedElement"], 4);
    EXPECT_EQ(restarted["SkinManager"]["IsPopupOpen"], false);
}

}  // namespace
