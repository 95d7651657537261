#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/scenes/FieldLayout.h"

namespace fs = std::filesystem;

namespace {

// The waiting ring on the headless 1080 x 1920 screen: 100 pixels per world
// unit, the world's origin at the screen's centre.
const int kRingX = 540 + static_cast<int>(FieldLayout::RingSpawnX * 100);
const int kRingY = 960 - static_cast<int>(FieldLayout::RingSpawnY * 100);

// A straight swipe up from the ring. The ring then comes down around the
// middle prize of a lane: 600 px over 12 frames rises past the middle lane
// but not the back one, 300 px over 6 frames past the front lane only, and a
// quick 1000 px flick over 6 frames past the back lane.
std::string SwipeUp(int pixels, int frames) {
    return "swipe " + std::to_string(kRingX) + " " + std::to_string(kRingY) + " " + std::to_string(kRingX) + " " +
           std::to_string(kRingY - pixels) + " " + std::to_string(frames) + "\n";
}

// The three targets in turn (middle, front, back lane), each throw given
// time to land and be settled, until the result view's button can be tapped.
std::string ThreeGoodThrows() {
    return "wait-scene Tutorial\n"
           "+30 " + SwipeUp(600, 12) +
           "+180 " + SwipeUp(300, 6) +
           "+180 " + SwipeUp(1000, 6) +
           "+1 wait btnTitle\n";
}

class TutorialJourneyTest : public ::testing::Test {
protected:
    TutorialJourneyTest()
        : directory_(fs::temp_directory_path() / ("ringtoss-tutorial-journey-" + std::to_string(::getpid()))) {
        fs::remove_all(directory_);
        fs::create_directories(directory_ / "data");
    }
    ~TutorialJourneyTest() override {
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    // One headless start of the game on the shared data directory; its state file.
    nlohmann::json Run(const std::string& name, const std::string& script) {
        const fs::path input = directory_ / (name + ".txt");
        const fs::path state = directory_ / (name + ".json");
        std::ofstream(input) << script;
        const std::string command = std::string("'") + RINGTOSS_BINARY + "' --headless --seed 1 --assets '" +
                                    RINGTOSS_ASSETS_DIR + "' --data-dir '" + (directory_ / "data").string() +
                                    "' --clock '2026-01-01 09:00:00' --input '" + input.string() + "' --state '" +
                                    state.string() + "' > '" + (directory_ / (name + ".log")).string() + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << command << " (exit 3: a wait timed out, so a throw missed)";
        std::ifstream in(state);
        return nlohmann::json::parse(in, nullptr, false);
    }

private:
    fs::path directory_;
};

TEST_F(TutorialJourneyTest, AFirstStartPlaysTheTutorialUntilItsButtonLeadsToTheTitleAndLaterStartsGoThereAtOnce) {
    // Closed on the result view: nothing is finished yet.
    const nlohmann::json closed = Run("closed", ThreeGoodThrows() + "+1 quit\n");
    ASSERT_FALSE(closed.is_discarded());
    EXPECT_EQ(closed["scene"], "Tutorial");
    EXPECT_TRUE(closed["errors"].empty()) << closed["errors"];
    EXPECT_EQ(closed["TutorialManager"]["SuccessCount"], 3);
    EXPECT_EQ(closed["TutorialManager"]["IsGameEnd"], true);
    EXPECT_EQ(closed["TutorialManager"]["ShownPrizeIndex"], -1);
    EXPECT_EQ(closed["player"]["isFirstPlayFinished"], false);

    // So the next start plays it again, and this time leaves through the button.
    const nlohmann::json finished =
        Run("finished", ThreeGoodThrows() + "+1 tap btnTitle\n+1 wait-scene Title\n+10 quit\n");
    ASSERT_FALSE(finished.is_discarded());
    EXPECT_EQ(finished["scene"], "Title");
    EXPECT_TRUE(finished["errors"].empty()) << finished["errors"];
    EXPECT_FALSE(finished.contains("TutorialManager"));
    EXPECT_EQ(finished["player"]["isFirstPlayFinished"], true);
    // A new record has sound and vibration off; the tutorial switched both on and the button saved them.
    EXPECT_EQ(finished["player"]["isActiveAudio"], true);
    EXPECT_EQ(finished["player"]["isActiveVibrate"], true);

    const nlohmann::json later = Run("later", "wait-scene Title\n+5 quit\n");
    ASSERT_FALSE(later.is_discarded());
    EXPECT_EQ(later["scene"], "Title");
    EXPECT_FALSE(later.contains("TutorialManager"));
    EXPECT_EQ(later["player"]["isActiveAudio"], true);
}

}  // namespace
