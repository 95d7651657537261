#include <gtest/gtest.h>

#include <string>

#include "../title/TitleSceneFixture.h"
#include "engine/core/Log.h"
#include "game/data/master/LoginBonusMaster.h"

using Engine::LocalDateTime;
using Engine::LogLevel;
using LoginBonus::LoginBonusPopup;

namespace {

constexpr LocalDateTime kSecondEvening{2026, 3, 2, 20, 0, 0};
constexpr LocalDateTime kFirstMorning{2026, 3, 1, 10, 0, 0};  // the clock set back a day and a half
constexpr LocalDateTime kFirstMidnightNear{2026, 3, 1, 23, 59, 50};
constexpr LocalDateTime kSecondJustAfterMidnight{2026, 3, 2, 0, 0, 20};
constexpr LocalDateTime kThirdMorning{2026, 3, 3, 8, 0, 0};  // and forward again

class ClockJumpTest : public TitleTest::TitleSceneTest {
protected:
    static int BonusCoin(int index) {
        auto master = MasterDataManager::Instance().Load<Data::Master::LoginBonusMaster>(
            LoginBonusPopup::LoginBonusMasterPath, true);
        return master ? master->GetBonusCoin(index) : -1;
    }
    // A visit: any login bonus due is paid and its popup closed, then the present is tapped.
    void VisitAndTakeEverything(const LocalDateTime& now) {
        VisitAt(now);
        if (Popup()->IsOpen()) {
            Seconds(LoginBonusPopup::GrantDelaySeconds + 0.2f);
            Tap("btnClose");
        }
        Tap("btnPresent");
    }
};

}  // namespace

// Back a day and a half, across midnight on screen, and forward again. One
// rule for both rewards: a stored time later than now counts as now, once,
// with one error, so nothing waits longer than one interval from the clock
// the player sees and the countdown shown is the wait the record keeps.
TEST_F(ClockJumpTest, TheClockSetBackCountsAsNowOnceAndTheCountdownAgreesWithTheRecord) {
    StoreRecord(TitleTest::FinishedTutorial());
    const int present = PlayerDataManager::PresentCoinNum;

    VisitAndTakeEverything(kSecondEvening);
    EXPECT_EQ(Player().LoginBonusCount(), 1);
    EXPECT_EQ(Player().Coin(), BonusCoin(0) + present);

    Engine::LogCapture log;
    VisitAndTakeEverything(kFirstMorning);
    EXPECT_FALSE(Popup()->IsOpen()) << "the later date counts as today: taken";
    EXPECT_FALSE(Present()->IsReceivable());
    EXPECT_FALSE(Player().IsReceivablePresent()) << "the record agrees with the button";
    EXPECT_EQ(Present()->CountdownText(), "06:00:00") << "the wait is one interval from now";
    EXPECT_EQ(log.Count(LogLevel::Error, "later than now"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "is after today"), 1);
    EXPECT_EQ(StoredRecord().lastLoginTime, 20260301) << "held once, in the record";

    ReturnAt(kFirstMorning);
    EXPECT_EQ(Present()->CountdownText(), "06:00:00") << "a second visit keeps the same wait";
    EXPECT_EQ(log.Count(LogLevel::Error, "later than now"), 1) << "and logs nothing again";

    VisitAndTakeEverything(kFirstMidnightNear);  // fourteen hours on: the present is due
    EXPECT_EQ(Player().Coin(), BonusCoin(0) + 2 * present);
    Seconds(20);  // midnight passes on the title screen
    VisitAndTakeEverything(kSecondJustAfterMidnight);
    EXPECT_EQ(Player().LoginBonusCount(), 2) << "a new day of the clock, a new bonus";

    VisitAndTakeEverything(kThirdMorning);
    EXPECT_EQ(Player().LoginBonusCount(), 3);
    EXPECT_EQ(Player().LastLoginTime(), 20260303);
    EXPECT_EQ(Player().Coin(), BonusCoin(0) + BonusCoin(1) + BonusCoin(2) + 3 * present);
    const Data::Model::Player stored = StoredRecord();
    EXPECT_EQ(stored.coin, Player().Coin());
    EXPECT_EQ(stored.lastPresentReceivedTime.substr(0, 10), "2026/03/03");
}
