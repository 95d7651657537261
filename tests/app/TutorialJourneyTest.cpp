#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "HeadlessSession.h"
#include "game/scenes/FieldLayout.h"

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
           "+30 " + SwipeUp(310, 12) +
           "+180 " + SwipeUp(190, 6) +
           "+180 " + SwipeUp(600, 6) +
           "+1 wait btnTitle\n";
}

class TutorialJourneyTest : public ::testing::Test {
protected:
    // One headless start of the game on the shared data directory; its state.
    nlohmann::json Run(const std::string& script) {
        const AppTest::SessionResult run = AppTest::RunSession(
            {"--seed", "1", "--data-dir", data_.Path().string(), "--clock", "2026-01-01 09:00:00"}, script);
        EXPECT_EQ(run.exitCode, 0) << "(exit 3: a wait timed out, so a throw missed)\n" << run.LogText();
        return run.state;
    }

private:
    TestFolders::Folder data_{"tutorial-journey"};
};

TEST_F(TutorialJourneyTest, AFirstStartPlaysTheTutorialUntilItsButtonLeadsToTheTitleAndLaterStartsGoThereAtOnce) {
    // Closed on the result view: nothing is finished yet.
    const nlohmann::json closed = Run(ThreeGoodThrows() + "+1 quit\n");
    ASSERT_FALSE(closed.is_discarded());
    EXPECT_EQ(closed["scene"], "Tutorial");
    EXPECT_TRUE(closed["errors"].empty()) << closed["errors"];
    EXPECT_EQ(closed["TutorialManager"]["SuccessCount"], 3);
    EXPECT_EQ(closed["TutorialManager"]["IsGameEnd"], true);
    EXPECT_EQ(closed["TutorialManager"]["ShownPrizeIndex"], -1);
    EXPECT_EQ(closed["player"]["isFirstPlayFinished"], false);

    // So the next start plays it again, and this time leaves through the button.
    const nlohmann::json finished =
        Run(ThreeGoodThrows() + "+1 tap btnTitle\n+1 wait-scene Title\n+10 quit\n");
    ASSERT_FALSE(finished.is_discarded());
    EXPECT_EQ(finished["scene"], "Title");
    EXPECT_TRUE(finished["errors"].empty()) << finished["errors"];
    EXPECT_FALSE(finished.contains("TutorialManager"));
    EXPECT_EQ(finished["player"]["isFirstPlayFinished"], true);
    // A new record has sound and vibration off; the tutorial switched both on and the button saved them.
    EXPECT_EQ(finished["player"]["isActiveAudio"], true);
    EXPECT_EQ(finished["player"]["isActiveVibrate"], true);

    const nlohmann::json later = Run("wait-scene Title\n+5 quit\n");
    ASSERT_FALSE(later.is_discarded());
    EXPECT_EQ(later["scene"], "Title");
    EXPECT_FALSE(later.contains("TutorialManager"));
    EXPECT_EQ(later["player"]["isActiveAudio"], true);
}

}  // namespace
