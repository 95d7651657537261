/*
 * Drives scene changes behind the cover image: a request fades the cover in, the next scene is
 * activated while the cover is full, and the cover then fades out. The constructor replaces three
 * scenes with small ones that record clicks, builds and the cover's alpha, then boots the game.
 * Tests request a change through Changer and step frames until the state they want is reached.
 * IsSceneChanging holds from the request to the end of the uncovering, and further requests in
 * that time are dropped.
 */
#include <gtest/gtest.h>

#include <map>

#include "ShellFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/SceneManager.h"

using SceneNames = SceneManager::SceneNames;

namespace {

int gTitleClicks = 0;

// "Title" is a full-screen button that counts its clicks; "Skin" and
// "MainGame" count their activations and note how covered the screen was.
class SceneManagerTest : public ShellTest::EngineTest {
protected:
    SceneManagerTest() {
        gTitleClicks = 0;
        // The game's scenes come first, so the registrations below replace three of them while
        // "Empty" and "Tutorial" stay as they are.
        RegisterGameScenes(Runtime());
        Runtime().RegisterScene("Title", [this](Engine::Scene& scene) {
            Engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            Engine::SceneObject& button = canvas.CreateChild("Everywhere");
            button.AddComponent<Engine::RectTransform>().SetStretch();
            button.AddComponent<Engine::Image>();
            // Kept in the fixture because the builder returns long before the clicks arrive.
            // Building "Title" again replaces it with the new button's subscription.
            titleClicks = button.AddComponent<Engine::Button>().onClick.Subscribe([] { ++gTitleClicks; });
        });
        for (const char* name : {"Skin", "MainGame"})
            Runtime().RegisterScene(name, [this, name](Engine::Scene&) {
                // The builder runs when the scene is activated, so the alpha read here is the
                // cover's at that very moment.
                ++builds[name];
                coverAlphaAtActivation = Cover().Alpha();
            });
        Runtime().LoadScene("Empty");
        RunFrames(2);  // booted and routed to the tutorial
    }

    // Dereferences the instance, so it is valid only once the constructor has booted the game.
    SceneManager& Changer() { return *SceneManager::Instance(); }
    Engine::Image& Cover() { return *Changer().imgCover; }
    // Returns the number of frames the rest of the change took, which the fade test uses as a
    // time.
    int FinishChange() { return RunUntil([this] { return !Changer().IsSceneChanging(); }); }

    // A press and, a frame later, a release at the centre of the screen.
    void TapCentre() { TapAt({540, 960}); }

    std::map<std::string, int> builds;
    // No alpha is negative, so a scene that was never built cannot pass the check for a full
    // cover.
    float coverAlphaAtActivation = -1;
    Engine::Subscription titleClicks;
};

TEST_F(SceneManagerTest, AFadeChangeActivatesTheNextSceneOnlyUnderAFullCoverAndUncoversIt) {
    const int tweensBefore = Engine::TweenManager::Current().ActiveCount();
    Changer().ChangeSceneFade(SceneNames::Skin);
    EXPECT_TRUE(Changer().IsSceneChanging());
    // Presses are blocked from the request on, before the cover has become visible.
    EXPECT_TRUE(Cover().RaycastTarget());
    EXPECT_EQ(Engine::TweenManager::Current().ActiveCount(), tweensBefore) << "the fade is replayed, not rebuilt";

    // IsFading is not yet true while the cover fades in; once it is, the cover is opaque.
    RunUntil([this] { return Changer().IsFading(); });
    EXPECT_FLOAT_EQ(Cover().Alpha(), 1.f);
    RunUntil([this] { return builds["Skin"] == 1; });
    EXPECT_FLOAT_EQ(coverAlphaAtActivation, 1.f);
    EXPECT_EQ(ActiveSceneName(), "Skin");
    // Activation does not end the change: the uncovering is still part of it.
    EXPECT_TRUE(Changer().IsSceneChanging());

    const int framesToUncover = FinishChange();
    EXPECT_NEAR(framesToUncover, 9, 2);  // 0.15 s at 60 frames a second
    EXPECT_FALSE(Changer().IsFading());
    EXPECT_FLOAT_EQ(Cover().Alpha(), 0.f);
    EXPECT_FALSE(Cover().RaycastTarget());
    EXPECT_EQ(builds["Skin"], 1);
}

TEST_F(SceneManagerTest, ARequestDuringAChangeIsIgnoredAndTheFirstChangeCompletes) {
    Changer().ChangeSceneFade(SceneNames::Skin);
    // One request comes during the fade in and one under the full cover. Both have to be dropped,
    // not queued; the 30 frames after the change would reveal a late one.
    RunFrames(1);
    Changer().ChangeSceneFade(SceneNames::MainGame);
    RunUntil([this] { return Changer().IsFading(); });
    Changer().ChangeSceneFade(SceneNames::MainGame);
    FinishChange();
    RunFrames(30);
    EXPECT_EQ(ActiveSceneName(), "Skin");
    EXPECT_EQ(builds["Skin"], 1);
    EXPECT_EQ(builds["MainGame"], 0);

    Changer().ChangeSceneFade(SceneNames::MainGame);  // once idle again, changes work
    FinishChange();
    EXPECT_EQ(ActiveSceneName(), "MainGame");
}

TEST_F(SceneManagerTest, PressesReachNothingUnderTheCoverWhileAChangeRuns) {
    Changer().ChangeSceneFade(SceneNames::Title);
    FinishChange();
    TapCentre();
    ASSERT_EQ(gTitleClicks, 1) << "the title's button works while no change runs";

    Changer().ChangeSceneFade(SceneNames::Skin);
    // The tap takes a frame or so, far less than the fade, so "Title" is still active and its
    // button still lies under the cover.
    TapCentre();  // while the cover fades in over the title
    EXPECT_EQ(gTitleClicks, 1);
    EXPECT_EQ(ActiveSceneName(), "Title");

    FinishChange();
    Changer().ChangeSceneFade(SceneNames::Title);
    FinishChange();
    TapCentre();
    EXPECT_EQ(gTitleClicks, 2) << "the cover lets presses through again";
}

TEST_F(SceneManagerTest, AChangeReleasesTheAssetsNothingHolds) {
    Engine::Assets::LoadSprite("Thumbnail/1001");  // cached, and held by nothing: no scene here shows it
    const auto cachedBefore = Engine::Assets::CachedCount();
    Changer().ChangeSceneFade(SceneNames::Skin);
    // Checked with no frame in between: the assets are released within the request itself.
    EXPECT_LT(Engine::Assets::CachedCount(), cachedBefore);
    FinishChange();
}

TEST_F(SceneManagerTest, AnUndefinedSceneIsAnErrorAndTheChangeEndsWhereItStarted) {
    Engine::LogCapture log;
    // The cast passes a number that names no scene. The change still has to run to its end, or the
    // cover would stay and go on blocking presses.
    Changer().ChangeSceneFade(static_cast<SceneNames>(9));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "指定タイプは未定義:9"), 1);
    FinishChange();
    EXPECT_EQ(ActiveSceneName(), "Tutorial");
    EXPECT_FLOAT_EQ(Cover().Alpha(), 0.f);
}

}  // namespace
