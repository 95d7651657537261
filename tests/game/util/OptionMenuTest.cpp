/*
 * Opens and closes the option menu by taps and checks its panel, its click catcher and its two
 * setting switches. CreateMenu instantiates the menu under the fixture's canvas, and OpenFully
 * taps it open and waits out the fade, since the panel's buttons cannot be reached before that.
 * The switch tests also go through PlayerDataManager, whose stored record decides what a switch
 * shows when it is built and has to change with each tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Image.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/scenes/ButtonFactory.h"
#include "game/scenes/OptionMenuTemplate.h"
#include "game/util/SwitchButton.h"

namespace {

class OptionMenuTest : public UiTest::UiFixture {
protected:
    OptionMenu& CreateMenu(bool isActiveHomeButton) {
        Engine::SceneObject& root = runtime().Instantiate(OptionMenuTemplate::Create(isActiveHomeButton), &Canvas());
        Frames(1);
        return *root.GetComponent<OptionMenu>();
    }
    // Needs a closed menu, because the same button also closes it. The assert leaves only this
    // helper when it fails; the calling test goes on.
    void OpenFully(OptionMenu& menu) {
        Tap("btnMenu");
        Seconds(OptionMenu::FadeInSeconds);
        ASSERT_TRUE(menu.IsOpen());
    }
    static bool IsActive(const Engine::Ref<Engine::Button>& button) { return button->Object().ActiveSelf(); }
    // Being invisible is not enough: with alpha 0 alone, the panel could still take clicks or
    // block those meant for what lies behind it. The catcher has to be off as well, or it would
    // cover the screen.
    static void ExpectHidden(const OptionMenu& menu) {
        EXPECT_FALSE(menu.IsOpen());
        EXPECT_EQ(menu.group->Alpha(), 0.f);
        EXPECT_FALSE(menu.group->Interactable());
        EXPECT_FALSE(menu.group->BlocksRaycasts());
        EXPECT_FALSE(IsActive(menu.btnBlocker));
    }
};

}  // namespace

TEST_F(OptionMenuTest, TheSceneStartsWithThePanelHiddenAndTheHomeButtonOnlyWhereAsked) {
    for (bool isActiveHomeButton : {false, true}) {
        SCOPED_TRACE(isActiveHomeButton ? "with home" : "without home");
        OptionMenu& menu = CreateMenu(isActiveHomeButton);
        ExpectHidden(menu);
        EXPECT_EQ(IsActive(menu.btnHome), isActiveHomeButton);
        EXPECT_TRUE(IsReachable("btnMenu"));
        EXPECT_FALSE(IsReachable("btnAudio"));
        Engine::Destroy(&menu.Object());
        Frames(1);
    }
}

TEST_F(OptionMenuTest, OpeningShowsTheCatcherAtOnceAndThePanelTakesClicksAfterItsFade) {
    OptionMenu& menu = CreateMenu(true);
    Tap("btnMenu");
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_TRUE(IsActive(menu.btnBlocker));
    // The tap has run two frames, one for the press and one for the release, so the fade has begun
    // but is not complete.
    EXPECT_GT(menu.group->Alpha(), 0.f);
    EXPECT_LT(menu.group->Alpha(), 1.f);
    EXPECT_FALSE(IsReachable("btnAudio")) << "no clicks during the fade-in";

    Seconds(OptionMenu::FadeInSeconds);
    EXPECT_EQ(menu.group->Alpha(), 1.f);
    EXPECT_TRUE(menu.group->Interactable());
    EXPECT_TRUE(menu.group->BlocksRaycasts());
    // The menu button is in the list because it must stay reachable while the catcher is active.
    for (const char* name : {"btnAudio", "btnVibration", "btnHome", "btnMenu"}) EXPECT_TRUE(IsReachable(name)) << name;
}

TEST_F(OptionMenuTest, AClickOutsideThePanelOrOnTheMenuButtonHidesItAtOnce) {
    // x 540 is the middle of the 1080 wide test screen. The point has to miss the panel and the
    // menu button, so that only the catcher can get the tap.
    const Engine::Vector2 belowThePanel{540, 1700};
    for (bool isMenuButton : {false, true}) {
        SCOPED_TRACE(isMenuButton ? "menu button" : "outside");
        OptionMenu& menu = CreateMenu(false);
        OpenFully(menu);
        if (isMenuButton)
            Tap("btnMenu");
        else
            TapAt(belowThePanel);
        ExpectHidden(menu);
        EXPECT_FALSE(IsReachable("btnAudio"));
        Engine::Destroy(&menu.Object());
        Frames(1);
    }
}

TEST_F(OptionMenuTest, ClosingDuringTheFadeInStopsIt) {
    OptionMenu& menu = CreateMenu(false);
    Tap("btnMenu");
    // The second tap lands while the panel is still fading in. The 0.3 s after it give a fade that
    // was left running time to raise the alpha again, which ExpectHidden would notice.
    Tap("btnMenu");
    Seconds(0.3f);
    ExpectHidden(menu);
}

// Sound and vibration start off in a new record.
TEST_F(OptionMenuTest, ASwitchFlipsTheStoredSettingSavesItAndShowsItsIcon) {
    struct Case {
        const char* button;
        // A pointer to the getter lets one loop check both settings, each through its own stored
        // value.
        bool (PlayerDataManager::*isActive)() const;
        const char* onIcon;
        const char* offIcon;
    };
    const Case cases[] = {
        {"btnAudio", &PlayerDataManager::IsActiveAudio, "UI/icon_sound_on", "UI/icon_sound_off"},
        {"btnVibration", &PlayerDataManager::IsActiveVibrate, "UI/icon_vibration_on", "UI/icon_vibration_off"},
    };
    OptionMenu& menu = CreateMenu(false);
    OpenFully(menu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* switchButton = runtime().FindObject(c.button)->GetComponent<Util::SwitchButton>();
        // Reads the sprite at each call, since every tap replaces it.
        auto shownIcon = [&] { return switchButton->imgIcon->GetSprite(); };
        EXPECT_FALSE(switchButton->IsActive());
        // Relies on loading the same path twice giving sprites that compare equal.
        EXPECT_EQ(shownIcon(), Engine::Assets::LoadSprite(c.offIcon));

        // The switch starts off, so the first tap turns it on and the second off again.
        for (bool expected : {true, false}) {
            Tap(c.button);
            EXPECT_EQ(switchButton->IsActive(), expected);
            EXPECT_EQ(shownIcon(), Engine::Assets::LoadSprite(expected ? c.onIcon : c.offIcon));
            // Saved at once: a later run reads it back.
            PlayerDataManager::ResetForTest();
            // The outer parentheses are needed, because a call binds more tightly than the member
            // pointer operator.
            EXPECT_EQ((PlayerDataManager::Instance().*c.isActive)(), expected);
        }
    }
}

TEST_F(OptionMenuTest, ASwitchShowsTheStoredSettingWhenTheSceneIsBuilt) {
    // Has to come before CreateMenu, as the switch is expected to show the stored value without a
    // tap. Vibration is left alone to show that each switch reads its own setting.
    PlayerDataManager::Instance().SwitchAudioActivity();
    CreateMenu(false);
    auto* audio = runtime().FindObject("btnAudio")->GetComponent<Util::SwitchButton>();
    auto* vibration = runtime().FindObject("btnVibration")->GetComponent<Util::SwitchButton>();
    EXPECT_TRUE(audio->IsActive());
    EXPECT_EQ(audio->imgIcon->GetSprite(), Engine::Assets::LoadSprite("UI/icon_sound_on"));
    EXPECT_FALSE(vibration->IsActive());
    EXPECT_EQ(vibration->imgIcon->GetSprite(), Engine::Assets::LoadSprite("UI/icon_vibration_off"));
}
