/*
 * Checks the coin display against the player data it listens to. Show makes the display visible
 * with the current balance and subscribes it to coin updates; a later change then counts the
 * number towards the new balance and, for a gain, swells it for a moment. The balance belongs to
 * PlayerDataManager and outlasts a display, so tests set it before building one. Frames are
 * stepped by hand at 60 a second to read the animation at known moments.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/shell/CommonDisplay.h"

namespace {

// The coin display as the boot object makes it, over a player with `coins`.
class CommonDisplayTest : public ShellTest::EngineTest {
protected:
    // Adds to the balance the player already has. The loop below therefore passes a difference:
    // after the first case leaves 170, the second needs 170 and adds 0; after it leaves 20, the
    // third adds kMax - 20.
    CommonDisplay& Build(int coins) {
        PlayerDataManager::Instance().AddCoin(coins);
        return *Runtime().Instantiate(ManagerTemplates::CoinDisplay()).GetComponent<CommonDisplay>();
    }
    std::string Shown(CommonDisplay& display) { return display.coin->textMesh->Text(); }
    float Swell(CommonDisplay& display) { return display.coin->GetTransform().LocalScale().x; }
    // Visibility is read from the coin's parent, the object that Show turns on.
    bool IsShown(CommonDisplay& display) { return display.coin->Object().Parent()->ActiveSelf(); }
};

TEST_F(CommonDisplayTest, TheDisplayIsHiddenUntilShownAndThenShowsTheBalanceAtOnce) {
    CommonDisplay& display = Build(120);
    EXPECT_FALSE(IsShown(display));
    display.Show();
    EXPECT_TRUE(IsShown(display));
    EXPECT_EQ(Shown(display), "120");
    // No tween runs, so the first number is set directly and not counted up.
    EXPECT_EQ(Engine::TweenManager::Current().ActiveCount(), 0);
}

struct CoinChange {
    int from, to;
    bool swells;
};

TEST_F(CommonDisplayTest, ACoinChangeCountsFromTheOldBalanceAndSwellsOnlyForAGain) {
    constexpr int kMax = PlayerDataManager::MaxCoin;
    // A gain, a loss, and a gain at the limit, where the balance cannot move but the display still
    // swells.
    const CoinChange kCases[] = {{120, 170, true}, {170, 20, false}, {kMax, kMax, true}};
    for (const auto& c : kCases) {
        CommonDisplay& display = Build(c.from - PlayerDataManager::Instance().Coin());
        display.Show();
        const int change = c.to - c.from;
        // At the limit the change is 0, so one coin is added to trigger the update while the
        // balance stays at kMax. SubtractCoin takes a positive amount: 170 to 20 passes 150.
        if (change >= 0)
            PlayerDataManager::Instance().AddCoin(change == 0 ? 1 : change);
        else
            PlayerDataManager::Instance().SubtractCoin(-change);
        // Read before a frame has run: the count has to start from the old balance, not jump to
        // the new one.
        EXPECT_EQ(Shown(display), std::to_string(c.from)) << c.from << " -> " << c.to;

        RunFrames(8);  // 0.13 s: counting, half way through the swell
        // At the limit both ends are the same number, so there is no value in between to look for.
        if (c.from != c.to) {
            const int shown = std::stoi(Shown(display));
            EXPECT_NE(shown, c.from);
            EXPECT_NE(shown, c.to);
        }
        EXPECT_EQ(Swell(display) > 1.05f, c.swells) << c.from << " -> " << c.to;
        RunFrames(7);  // 0.25 s: at the top of the swell
        EXPECT_NEAR(Swell(display), c.swells ? 1.3f : 1.f, 0.02f);
        // 8 + 7 + 16 = 31 frames, about 0.52 s.
        RunFrames(16);  // past 0.5 s
        EXPECT_EQ(Shown(display), std::to_string(c.to));
        EXPECT_FLOAT_EQ(Swell(display), 1.f);
        // The old display has to be gone before the next case builds one; a second copy beside a
        // registered display destroys itself.
        Engine::Destroy(&display.Object());
        RunFrames(1);
    }
}

// Every visit to the title shows the display again: still one listener, one count.
TEST_F(CommonDisplayTest, ShowingTheDisplayAgainKeepsOneListenerAndOneCount) {
    CommonDisplay& display = Build(120);
    const auto listenersBefore = PlayerDataManager::Instance().OnCoinUpdateListener.Count();
    for (int visit = 0; visit < 3; ++visit) display.Show();
    EXPECT_EQ(PlayerDataManager::Instance().OnCoinUpdateListener.Count(), listenersBefore + 1);
    PlayerDataManager::Instance().AddCoin(50);
    // A second listener would start a second tween. One is enough for a gain, as the count and the
    // swell run together.
    EXPECT_EQ(Engine::TweenManager::Current().ActiveCount(), 1);
    RunFrames(31);
    EXPECT_EQ(Shown(display), "170");
}

TEST_F(CommonDisplayTest, ADestroyedDisplayStopsListening) {
    CommonDisplay& display = Build(120);
    display.Show();
    Engine::Destroy(&display.Object());
    RunFrames(1);
    EXPECT_EQ(PlayerDataManager::Instance().OnCoinUpdateListener.Count(), 0u);
    PlayerDataManager::Instance().AddCoin(5);  // reaches nothing that is gone
}

}  // namespace
