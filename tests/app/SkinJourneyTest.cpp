#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/PrefStore.h"

namespace fs = std::filesystem;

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
    SkinJourneyTest()
        : directory_(fs::temp_directory_path() / ("ringtoss-skin-journey-" + std::to_string(::getpid()))) {
        fs::remove_all(directory_);
        fs::create_directories(DataDirectory());
    }
    ~SkinJourneyTest() override { fs::remove_all(directory_); }

    fs::path DataDirectory() const { return directory_ / "data"; }

    void StoreRecord(const nlohmann::json& record) {
        Engine::PrefStore store(DataDirectory());
        ASSERT_TRUE(store.SetString("PlayerData", record.dump()));
    }

    // One headless run of the game straight into the Skin scene; its state file.
    nlohmann::json Run(const std::string& name, const std::string& script) {
        const fs::path input = directory_ / (name + ".txt");
        const fs::path state = directory_ / (name + ".json");
        std::ofstream(input) << script;
        const std::string command = std::string("'") + RINGTOSS_BINARY + "' --headless --data-dir '" +
                                    DataDirectory().string() + "' --clock '2026-01-01 09:00:00' --scene Skin" +
                                    " --input '" + input.string() + "' --state '" + state.string() + "' > '" +
                                    (directory_ / (name + ".log")).string() + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(state);
        return nlohmann::json::parse(in, nullptr, false);
    }

private:
    fs::path directory_;
};

TEST_F(SkinJourneyTest, ARingBoughtWithCoinsAndEquippedIsStillEquippedAfterARestart) {
    StoreRecord({{"coin", 500}, {"isFirstPlayFinished", true}});

    const nlohmann::json bought = Run("buy", BuyAndEquipRing4);
    ASSERT_FALSE(bought.is_discarded());
    EXPECT_EQ(bought["scene"], "Skin");
    EXPECT_TRUE(bought["errors"].empty()) << bought["errors"];
    EXPECT_EQ(bought["player"]["coin"], 400);
    EXPECT_EQ(bought["player"]["selectRingSkinId"], 4);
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

    const nlohmann::json restarted = Run("restart", LookAtTheList);
    ASSERT_FALSE(restarted.is_discarded());
    EXPECT_TRUE(restarted["errors"].empty()) << restarted["errors"];
    EXPECT_EQ(restarted["player"]["selectRingSkinId"], 4);
    EXPECT_EQ(restarted["player"]["coin"], 400);
    EXPECT_EQ(restarted["SkinManager"]["SelectedElement"], 4);
    EXPECT_EQ(restarted["SkinManager"]["IsPopupOpen"], false);
}

}  // namespace
