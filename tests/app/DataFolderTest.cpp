/*
 * Runs the built game through the shell with HOME pointing at a throwaway directory, and checks
 * where its data lands. Each test compares what the run reports in its state file with what a
 * store opened on the folder holds, and looks into the log beside it. The second test first plants
 * a record in the nested folder, which has to happen before Run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/PrefStore.h"
#include "game/TestFolders.h"
#include "game/data/model/PlayerDataManager.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game started as a player starts it, with no --data-dir: the folder
// comes from HOME and XDG_DATA_HOME (set to empty, which counts as unset).
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() : home_(TestFolders::FreshDirectory("home")), folder_(home_ / ".local" / "share" / "ringtoss") {}
    ~DataFolderTest() override { fs::remove_all(home_); }

    // The options are pasted into a shell command unquoted, so a value with spaces must bring its
    // own quotes, as the --clock one does.
    Json Run(const std::string& options) {
        const fs::path state = home_ / "state.json";
        const std::string command = "env XDG_DATA_HOME= HOME='" + home_.string() + "' '" + RINGTOSS_BINARY +
                                    "' --headless --seed 2 --state '" + state.string() + "' " + options + " > '" +
                                    (home_ / "terminal.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. After a failed run the parse below may therefore yield a discarded
        // value.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << Read(home_ / "terminal.txt");
        return Json::parse(Read(state), nullptr, false);
    }

    static Json Stored(const fs::path& folder) {
        Engine::PrefStore store(folder);
        return Json::parse(store.GetString(PlayerDataManager::PlayerDataKey), nullptr, false);
    }

    // home_ must stay declared before folder_, whose initial value is built from it.
    fs::path home_, folder_;
};

TEST_F(DataFolderTest, AnEmptyXdgDataHomeMeansTheHomesLocalShareNamedOnce) {
    const Json state = Run("--frames 120");
    EXPECT_TRUE(fs::is_regular_file(folder_ / Engine::PrefStore::kFileName));
    EXPECT_EQ(Stored(folder_), state["player"]);
    EXPECT_FALSE(fs::exists(folder_ / "ringtoss"));
    EXPECT_NE(Read(folder_ / "ringtoss.log").find("PlayerDataSaved:"), std::string::npos);
}

// A player of an earlier version: the save in ringtoss/ringtoss, past the
// tutorial with coins. The first start moves it up and plays on with it.
TEST_F(DataFolderTest, AFirstStartMovesTheOldDoubledFolderUpAndPlaysOnWithTheRecord) {
    const fs::path older = folder_ / "ringtoss";
    fs::create_directories(older);
    std::string oldRecord;
    {
        Engine::PrefStore store(older);
        Json record = Json::parse(R"({"coin":123,"highScore":40,"totalScore":90,"totalPlayCount":3,
            "browsedMovieCounts":[],"lastLoginTime":20260301,"loginBonusCount":1,"lastPresentReceivedTime":"",
            "loginBonusAcquiredCount":1,"selectRingSkinId":1,"selectBackgroundSkinId":1001,"selectPrizeSkinId":2001,
            "acquiredSkinIds":[1,2,1001,2001],"newSkinIds":[],"isFirstPlayFinished":true})");
        // The log is searched for this exact text later, so it is taken from dump(), which writes
        // the JSON compactly, and not from the literal with its line breaks.
        oldRecord = record.dump();
        ASSERT_TRUE(store.SetString(PlayerDataManager::PlayerDataKey, oldRecord));
    }
    // The clock shows the same day as the record's lastLoginTime, 20260301.
    const Json state = Run("--frames 1500 --autoplay --clock '2026-03-01 12:00:00'");
    EXPECT_FALSE(fs::exists(older)) << "the doubled folder is gone once empty";
    const Json stored = Stored(folder_);
    EXPECT_EQ(stored, state["player"]);
    EXPECT_GE(stored["coin"].get<int>(), 123) << "the old record's coins came along";
    EXPECT_GT(stored["totalPlayCount"].get<int>(), 3) << "and it was played on";
    EXPECT_NE(Read(folder_ / "ringtoss.log").find("PlayerDataLoaded:" + oldRecord), std::string::npos);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"];
}

}  // namespace
