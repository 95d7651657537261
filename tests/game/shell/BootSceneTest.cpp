/*
 * Runs the boot scene through the runtime: loading "Empty" builds a boot object that outlives
 * scene changes, and a router then picks the first real scene from the saved record or from an
 * override. A test prepares the store, the override or its own scenes first, calls Boot, and steps
 * one more frame for the routing. The active scene, the captured log, the boot object's children
 * and the main camera show the result.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"
#include "game/shell/GameController.h"

using Engine::LogLevel;

namespace {

class BootSceneTest : public ShellTest::EngineTest {
protected:
    // Registered before the test body, so a test that registers a name again, as the camera test
    // does with "Skin", replaces the game's scene.
    BootSceneTest() { RegisterGameScenes(Runtime()); }

    void Boot() {
        Runtime().LoadScene("Empty");
        RunFrames(1);  // the boot scene is built at the end of this frame
    }
    // Searched among the survivors and not in the active scene, because the boot object stays when
    // the router changes scenes.
    Engine::SceneObject* BootObject() { return Runtime().Survivors().Find("GameController"); }
};

TEST_F(BootSceneTest, TheBootObjectCreatesItsManagersAsNamedChildrenAndTheEventSystem) {
    // Both values differ from the 60 and 1 expected below, so the checks pass only if booting sets
    // them.
    Engine::Time::SetTargetFrameRate(30);
    Engine::Time::SetVSyncCount(0);
    Boot();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Time::VSyncCount(), 1);
    Engine::SceneObject* boot = BootObject();
    ASSERT_NE(boot, nullptr);
    std::vector<std::string> children;
    for (const auto& child : boot->Children()) children.push_back(child->Name());
    // Comparing whole vectors fixes the order as well as the names: the managers in template
    // order, then the event system.
    EXPECT_EQ(children, (std::vector<std::string>{"SceneManager", "AudioManager", "CommonDisplay", "BackgroundManager",
                                                  "AdManager", "AttributionManager", "SocialSdkManager",
                                                  "EventSystem"}));
    auto* eventSystem = boot->Find("EventSystem")->GetComponent<Engine::EventSystem>();
    ASSERT_NE(eventSystem, nullptr);
    EXPECT_EQ(eventSystem->PixelDragThreshold(), GameController::UIDragThreshold);
}

TEST_F(BootSceneTest, AFirstStartGoesToTheTutorialWithoutAFadeAndSavesTheNewRecordOnce) {
    Engine::LogCapture log;
    Boot();
    RunFrames(1);  // the router reads the record at the end of the first frame and changes at once
    EXPECT_EQ(ActiveSceneName(), "Tutorial");
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
    // Another 60 frames would show a second routing or a repeated save.
    RunFrames(60);
    EXPECT_EQ(ActiveSceneName(), "Tutorial");
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(BootSceneTest, ALaterStartGoesToTheTitle) {
    // The order matters: the finished first play has to be saved before the reset drops the data
    // in memory, or the router would read a new record and go to the tutorial.
    PlayerDataManager::Instance().FinishFirstPlay();
    PlayerDataManager::Instance().Save();
    PlayerDataManager::ResetForTest();  // as the next run finds the store
    Boot();
    RunFrames(1);
    EXPECT_EQ(ActiveSceneName(), "Title");
}

TEST_F(BootSceneTest, TheSceneOverrideReplacesTheRoutersChoice) {
    // Set before Boot because the router decides soon after. With no saved record it would
    // otherwise go to "Tutorial", so "Skin" can only come from the override.
    EmptySceneManager::SetSceneOverride("Skin");
    Boot();
    RunFrames(1);
    EXPECT_EQ(ActiveSceneName(), "Skin");
}

TEST_F(BootSceneTest, AnUnknownSceneOverrideIsAnErrorAndTheRouterChooses) {
    Engine::LogCapture log;
    EmptySceneManager::SetSceneOverride("Nowhere");
    Boot();
    RunFrames(1);
    // An override that names no scene falls back to the record, which here is a first start.
    EXPECT_EQ(ActiveSceneName(), "Tutorial");
    EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere"), 1);
}

TEST_F(BootSceneTest, AnEventSystemPlacedInTheSceneIsUsedAndWarnedAbout) {
    Runtime().RegisterScene("EmptyWithEventSystem", [](Engine::Scene& scene) {
        // Created before BootScene::Build, so the boot object already finds an event system when
        // it would make its own.
        scene.CreateObject("PlacedEventSystem").AddComponent<Engine::EventSystem>();
        BootScene::Build(scene);
    });
    Engine::LogCapture log;
    Runtime().LoadScene("EmptyWithEventSystem");
    RunFrames(1);
    // Has to match the logged text. It says that the controller creates the event system and that
    // none should be placed in a scene.
    const char* kPlacedWarning = "EventSystemはコントローラで生成. シーン内に置かないこと";
    EXPECT_EQ(log.Count(LogLevel::Warning, kPlacedWarning), 1);
    EXPECT_EQ(BootObject()->Find("EventSystem"), nullptr);
    EXPECT_EQ(Runtime().FindObjectsOfType<Engine::EventSystem>().size(), 1u);
}

// Scenes without a camera are seen through the boot scene's; one that brings
// its own is seen through that one while it lasts.
TEST_F(BootSceneTest, TheBootCameraStepsAsideForASceneWithItsOwnCamera) {
    // The router's first scenes bring cameras of their own: keep them plain here.
    for (const char* plain : {"Tutorial", "Title"})
        Runtime().RegisterScene(plain, [](Engine::Scene& scene) { scene.CreateObject("NoCamera"); });
    // This scene carries the main camera tag on a camera of its own, so two cameras compete for
    // Camera::Main while it is loaded.
    Runtime().RegisterScene("Skin", [](Engine::Scene& scene) {
        Engine::SceneObject& camera = scene.CreateObject("SkinCamera");
        camera.SetTag(Engine::Camera::kMainCameraTag);
        camera.AddComponent<Engine::Camera>();
    });
    Boot();
    // The first frame builds the boot scene and the second routes to the plain "Tutorial", which
    // leaves the boot camera as the main one.
    RunFrames(2);
    Engine::Camera* bootCamera = Engine::Camera::Main();
    ASSERT_NE(bootCamera, nullptr);
    EXPECT_EQ(bootCamera->Object().Name(), "Main Camera");
    EXPECT_FLOAT_EQ(bootCamera->OrthographicSize(), BootScene::CameraOrthographicSize);

    Runtime().LoadScene("Skin");
    RunFrames(2);
    EXPECT_EQ(Engine::Camera::Main()->Object().Name(), "SkinCamera");
    Runtime().LoadScene("Title");
    RunFrames(2);
    // Compares pointers: the same boot camera has to come back, not a new one with equal settings.
    EXPECT_EQ(Engine::Camera::Main(), bootCamera);
}

TEST_F(BootSceneTest, SwitchLogEnabledFollowsIsLogEnabled) {
    // Whether logging is on is shared by the whole process, so it is remembered here and restored
    // at the end for the tests that follow.
    const bool wasEnabled = Engine::Log::IsEnabled();
    GameController::IsLogEnabled = false;
    // The call brings the log in line with the flag, false for off and true for on, so the flag
    // has to be set first.
    GameController::SwitchLogEnabled();
    EXPECT_FALSE(Engine::Log::IsEnabled());
    GameController::IsLogEnabled = true;
    GameController::SwitchLogEnabled();
    EXPECT_TRUE(Engine::Log::IsEnabled());
    GameController::IsLogEnabled = false;
    Engine::Log::SetEnabled(wasEnabled);
}

}  // namespace
