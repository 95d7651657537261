/*
 * Boots the title scene at a fixed local time and checks the free present: when it can be taken,
 * what taking it pays and saves, and how the wait of six hours counts down. A test stores a player
 * record, starts the scene, then taps or advances frames and reads the button, the player data and
 * the stored record. The record has to be written before the boot, because the stored time of the
 * last present decides whether the button starts out waiting or counting down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "TitleSceneFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DateTimeUtility.h"

using Engine::LocalDateTime;
using Engine::LogLevel;

namespace {

constexpr std::int64_t Hours = 3600;
constexpr std::int64_t SixHours = 6 * Hours;

// Goes through a count of seconds, so that FromSeconds does the carrying over hours, days and
// months. A negative count gives an earlier time: -Hours from 09:00 is 08:00.
LocalDateTime Later(const LocalDateTime& from, std::int64_t seconds) {
    return LocalDateTime::FromSeconds(from.ToSeconds() + seconds);
}

// As the record stores it: "yyyy/MM/dd HH:mm:ss".
std::string PresentTime(const LocalDateTime& time) {
    // The text takes 19 characters and the terminator. snprintf cuts off what does not fit instead
    // of writing past the array.
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

class PresentButtonTest : public TitleTest::TitleSceneTest {
protected:
    // A player who took today's login bonus already, so that no popup covers the present.
    void StartWithBonusTaken(const LocalDateTime& now, const std::string& lastPresent, int coin = 0) {
        Data::Model::Player player = TitleTest::FinishedTutorial();
        // Stored as one number, yyyymmdd. The same day as the start means that no new bonus is
        // due.
        player.lastLoginTime = Util::DateTimeUtility::ToYMDIntTime(now);
        player.loginBonusCount = 1;
        player.lastPresentReceivedTime = lastPresent;
        player.coin = coin;
        // Must come before StartAt, so that the boot finds this player.
        StoreRecord(player);
        StartAt(now);
    }
    // Looks the button up at each call, so it stays right after the title scene has been loaded
    // again. The title screen must be up, since the result is used without a null check.
    Engine::Transform& Icon() { return Present()->imgIcon->GetTransform(); }
    // The present's own sound, not the click every button makes.
    bool IsPresentSoundPlaying() {
        // A clip that cannot be loaded counts as not playing.
        const auto clip = Engine::AudioClip::Load("Audio/Se/get_present");
        return clip && AudioManager::Instance()->SeSource()->IsPlaying(*clip);
    }
};

TEST_F(PresentButtonTest, APlayerWhoNeverTookOneFindsThePresentWaiting) {
    StartWithBonusTaken(NewYearMorning, "");
    EXPECT_TRUE(Present()->IsReceivable());
    EXPECT_TRUE(Present()->IconAnimation().IsPlaying());
    EXPECT_EQ(Present()->CountdownText(), "");
}

// Sampled frame by frame over one loop: a second of rest, then the curves
// swell the icon to 1.1 and rock it to +30 degrees and back within half a second.
TEST_F(PresentButtonTest, TheWaitingIconRestsASecondThenSwellsAndRocksEveryOneAndAHalfSeconds) {
    StartWithBonusTaken(NewYearMorning, "");
    // -1 means that no movement has been seen yet, so the frame is recorded once, at the first
    // one.
    int firstMovingFrame = -1;
    float largestScale = 1, largestTurn = 0, smallestTurn = 0;
    // 90 frames at 60 a second are one whole loop of 1.5 seconds.
    for (int frame = 1; frame <= 90; ++frame) {
        Frames(1);
        const float scale = Icon().LocalScale().x, turn = Icon().LocalRotationZ();
        // The thresholds lie just above rounding noise, so an icon at rest does not count as
        // moving.
        if (firstMovingFrame < 0 && (scale > 1.001f || std::abs(turn) > 0.1f)) firstMovingFrame = frame;
        largestScale = std::max(largestScale, scale);
        largestTurn = std::max(largestTurn, turn);
        smallestTurn = std::min(smallestTurn, turn);
    }
    EXPECT_NEAR(firstMovingFrame, 60, 2);
    EXPECT_NEAR(largestScale, Title::PresentButton::IconScale, 0.01f);
    EXPECT_NEAR(largestTurn, Title::PresentButton::IconTurnDegrees, 1.f);
    EXPECT_LT(smallestTurn, -10.f);  // the rock swings back past the middle
    // The next loop starts from rest again.
    EXPECT_NEAR(Icon().LocalScale().x, 1.f, 0.01f);
    // Half a second on, the second loop is still in its one-second rest, so the icon must not have
    // moved although its animation plays.
    Seconds(0.5f);
    EXPECT_NEAR(Icon().LocalScale().x, 1.f, 0.001f);
    EXPECT_TRUE(Present()->IconAnimation().IsPlaying());
}

TEST_F(PresentButtonTest, TakingItPaysSavesSoundsStillsTheIconAndStartsTheSixHourCountdown) {
    StartWithBonusTaken(NewYearMorning, "", 100);
    Seconds(1.2f);  // the icon is in the middle of its move
    // Without an icon that is really swollen here, the checks below for scale 1 would prove
    // nothing.
    ASSERT_GT(Icon().LocalScale().x, 1.05f);
    // Opened after the boot, so that the one save counted below is the tap's own.
    Engine::LogCapture log;
    Tap("btnPresent");

    EXPECT_EQ(Player().Coin(), 100 + PlayerDataManager::PresentCoinNum);
    const Data::Model::Player stored = StoredRecord();
    // Written out as a number: 100 coins before and a present of 50.
    EXPECT_EQ(stored.coin, 150);
    EXPECT_EQ(stored.lastPresentReceivedTime, PresentTime(Engine::Clock::Now()));
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
    EXPECT_TRUE(IsPresentSoundPlaying());

    EXPECT_FALSE(Present()->IsReceivable());
    // Not active is more than not playing: a paused animation would still be active.
    EXPECT_FALSE(Present()->IconAnimation().IsActive());
    EXPECT_FLOAT_EQ(Icon().LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(Icon().LocalScale().y, 1.f);
    EXPECT_FLOAT_EQ(Icon().LocalRotationZ(), 0.f);
    // The stored time has whole seconds, so the countdown is six hours at most and less than a second shorter.
    const Util::CountdownTimer& timer = *Present()->timer;
    EXPECT_LE(timer.EndTime(), static_cast<float>(SixHours));
    EXPECT_GT(timer.EndTime(), static_cast<float>(SixHours - 1));
    // An end time between 21599 and 21600 seconds can show as either of these two texts.
    EXPECT_TRUE(Present()->CountdownText() == "06:00:00" || Present()->CountdownText() == "05:59:59")
        << Present()->CountdownText();
}

TEST_F(PresentButtonTest, ComingBackTwoHoursAfterTakingItCountsDownTheFourHoursLeft) {
    StartWithBonusTaken(NewYearMorning, "");
    Tap("btnPresent");
    // Frames have run since the boot, so the time of the tap is read back instead of being taken
    // as NewYearMorning.
    const auto takenAt = LocalDateTime::Parse(Player().LastPresentReceivedTime());
    ASSERT_TRUE(takenAt.has_value());

    ReturnAt(Later(*takenAt, 2 * Hours));
    EXPECT_FALSE(Present()->IsReceivable());
    EXPECT_EQ(Present()->CountdownText(), "04:00:00");
    // A little over one second, so that the label has moved by exactly one step and is not read
    // right on the border.
    Seconds(1.05f);
    EXPECT_EQ(Present()->CountdownText(), "03:59:59");
}

TEST_F(PresentButtonTest, AClickDuringTheCountdownDoesNothing) {
    // Taken at 08:00 and looked at from 09:00, so five of the six hours are left.
    StartWithBonusTaken(NewYearMorning, PresentTime(Later(NewYearMorning, -Hours)), 100);
    Engine::LogCapture log;
    Tap("btnPresent");
    EXPECT_EQ(Player().Coin(), 100);
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
    EXPECT_FALSE(IsPresentSoundPlaying());
    EXPECT_FALSE(Present()->IsReceivable());
    EXPECT_EQ(Present()->CountdownText(), "05:00:00");
}

TEST_F(PresentButtonTest, WhenTheCountdownEndsOnScreenTheLabelGoesAndTheIconComesAlive) {
    // Six hours less two seconds ago is 03:00:02, so the wait ends at 09:00:02, two seconds after
    // the start.
    StartWithBonusTaken(NewYearMorning, PresentTime(Later(NewYearMorning, 2 - SixHours)));
    ASSERT_EQ(Present()->CountdownText(), "00:00:02");
    EXPECT_FALSE(Present()->IconAnimation().IsActive());

    const int frames = RunUntil([this] { return Present()->IsReceivable(); });
    EXPECT_NEAR(frames, 2 * FramesPerSecond, 2);
    EXPECT_EQ(Present()->CountdownText(), "");
    EXPECT_FALSE(Present()->timer->timeLabel->Enabled());
    EXPECT_TRUE(Present()->IconAnimation().IsPlaying());

    Tap("btnPresent");
    // The player began with no coins, so the balance is exactly one present.
    EXPECT_EQ(Player().Coin(), PlayerDataManager::PresentCoinNum);
}

// Taken at a time the clock has not reached: the wait is reported and held to one interval.
TEST_F(PresentButtonTest, APresentTimeAfterNowIsReportedAndTheWaitIsSixHoursFromNow) {
    // Opened before the boot, because the error is reported while the title screen starts.
    Engine::LogCapture log;
    // 400 days ahead would make a wait of 9606 hours if it were not held to one interval.
    StartWithBonusTaken(NewYearMorning, PresentTime(Later(NewYearMorning, 400 * 24 * Hours)));
    EXPECT_EQ(log.Count(LogLevel::Error, "later than now"), 1);
    EXPECT_FALSE(Present()->IsReceivable());
    EXPECT_EQ(Present()->CountdownText(), "06:00:00");
}

TEST_F(PresentButtonTest, ThePresentPaysNoMoreThanTheCoinLimit) {
    // Ten below the limit, a present of 50 would go 40 over it, and the balance must stop at the
    // limit.
    StartWithBonusTaken(NewYearMorning, "", PlayerDataManager::MaxCoin - 10);
    Tap("btnPresent");
    EXPECT_EQ(StoredRecord().coin, PlayerDataManager::MaxCoin);
}

}  // namespace
