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

// Back a day and a half, across midnight on screen, and forward again: the
// record pays each calendar day's bonus once, never a present early, and the
// visits go on without a crash.
TEST_F(ClockJumpTest, TheClockSetBackAndForwardAcrossDaysPaysEachDayOnceAndNoPresentEarly) {
    StoreRecord(TitleTest::FinishedTutorial());
    const int present = PlayerDataManager::PresentCoinNum;

    VisitAndTakeEverything(kSecondEvening);
    EXPECT_EQ(Player().LoginBonusCount(), 1);
    EXPECT_EQ(Player().Coin(), BonusCoin(0) + present);

    Engine::LogCapture log;
    VisitAndTakeEverything(kFirstMorning);
    EXPECT_FALSE(Popup()->IsOpen()) << "no bonus on a day before the last one taken";
    EXPECT_FALSE(Present()->IsReceivable());
    EXPECT_EQ(Present()->CountdownText(), "06:00:00") << "the wait is held to one interval from now";
    EXPECT_EQ(log.Count(LogLevel::Error, "later than now"), 1);

    VisitAndTakeEverything(kFirstMidnightNear);
    Seconds(20);  // midnight passes on the title screen
    ReturnAt(kSecondJustAfterMidnight);
    EXPECT_FALSE(Popup()->IsOpen()) << "the second day's bonus was taken already";
    EXPECT_EQ(Player().LoginBonusCount(), 1);
    EXPECT_EQ(Player().Coin(), BonusCoin(0) + present);

    VisitAndTakeEverything(kThirdMorning);
    EXPECT_EQ(Player().LoginBonusCount(), 2);
    EXPECT_EQ(Player().LastLoginTime(), 20260303);
    EXPECT_EQ(Player().Coin(), BonusCoin(0) + BonusCoin(1) + 2 * present);
    const Data::Model::Player stored = StoredRecord();
    EXPECT_EQ(stored.coin, Player().Coin());
    EXPECT_EQ(stored.lastPresentReceivedTime.substr(0, 10), "2026/03/03");
}
