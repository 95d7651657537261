/*
 * Checks when, in what order and how often the attribution and social SDKs are started. Recording
 * SDKs are installed first, then the boot scene or the bare managers run for a counted number of
 * frames, and the recorded calls are compared with two fixed sequences. Because whole lists are
 * compared, a repeated or extra call fails a test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/scenes/BootScene.h"
#include "game/services/AttributionManager.h"
#include "game/services/SocialSdkManager.h"
#include "game/shell/ShellFixture.h"
#include "game/sns/ScopedSettings.h"
#include "sdk/attribution/RecordingAttributionSdk.h"
#include "sdk/social/RecordingSocialSdk.h"

namespace {

using Settings = SnsTest::ScopedSettings;
using AttributionCall = Sdk::RecordingAttributionSdk::Call;
using Calls = std::vector<std::string>;

// A headless run whose attribution and social SDKs record what the game asks of them.
class SdkStartUpTest : public ShellTest::EngineTest {
protected:
    SdkStartUpTest() {
        // Done in the constructor, so that both recorders are in place before a test creates a
        // manager.
        Sdk::AttributionSdk::Use(&attribution);
        Sdk::SocialSdk::Use(&social);
    }

    // The boot scene as the game starts it; the scenes it routes to are empty here.
    void LoadBootScene() {
        // The boot scene is registered under the name "Empty", the one the test expects as the
        // active scene.
        Runtime().RegisterScene("Empty", BootScene::Build);
        for (const char* name : {"Title", "Tutorial"})
            Runtime().RegisterScene(name, [](Engine::Scene& scene) { scene.CreateObject("Marker"); });
        Runtime().LoadScene("Empty");
    }

    Settings settings{DataDirectory()};
    Sdk::RecordingAttributionSdk attribution;
    Sdk::RecordingSocialSdk social;
};

// The developer key appears twice: it is set on its own and passed again with the launch.
const std::vector<AttributionCall> kAttributionStart = {
    {"SetDeveloperKey", {Settings::DeveloperKey}},
    {"SetAppId", {Settings::AppId}},
    {"Launch", {Settings::DeveloperKey, Settings::CallbackReceiver}},
};
// The manager asks for the state first and calls Initialize only when the SDK is not yet
// initialised.
const Calls kSocialStart = {"IsInitialized", "Initialize", "LogAppActivation"};

}  // namespace

TEST_F(SdkStartUpTest, TheSocialSdkStartsWhileTheManagersAreCreatedAndAttributionInTheBootScenesFirstFrame) {
    LoadBootScene();
    RunFrames(1);  // the boot scene is built at the end of this frame
    ASSERT_EQ(Runtime().ActiveScene()->Name(), "Empty");
    EXPECT_EQ(social.Calls(), kSocialStart);
    EXPECT_TRUE(attribution.Calls().empty());

    RunFrames(1);  // the boot scene's first frame
    EXPECT_EQ(attribution.Calls(), kAttributionStart);
    EXPECT_TRUE(attribution.IsLaunched());

    // Thirty more frames must add no call, so neither start is repeated later on.
    RunFrames(30);
    EXPECT_EQ(attribution.Calls(), kAttributionStart);
    EXPECT_EQ(social.Calls(), kSocialStart);
}

TEST_F(SdkStartUpTest, NoLogLineOfTheStartUpHoldsTheDeveloperKey) {
    Engine::LogCapture log;
    LoadBootScene();
    RunFrames(3);
    // Asserted first, because a log without the launch would pass the search below and prove
    // nothing.
    ASSERT_TRUE(log.Contains("Attribution SDK: launched"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(Settings::DeveloperKey), std::string::npos) << line.text;
}

TEST_F(SdkStartUpTest, ASecondCopyOfEitherManagerDestroysItselfAndCallsNoSdk) {
    Runtime().RegisterScene("Managers", [](Engine::Scene& scene) {
        for (int copy = 0; copy < 2; ++copy) {
            scene.CreateObject("AttributionManager").AddComponent<AttributionManager>();
            scene.CreateObject("SocialSdkManager").AddComponent<SocialSdkManager>();
        }
    });
    Runtime().LoadScene("Managers");
    RunFrames(3);
    // Each sequence appears once although two copies were created, so the second copy gives way
    // before it reaches its SDK.
    EXPECT_EQ(attribution.Calls(), kAttributionStart);
    EXPECT_EQ(social.Calls(), kSocialStart);
    EXPECT_EQ(Runtime().FindObjectsOfType<AttributionManager>().size(), 1u);
    EXPECT_EQ(Runtime().FindObjectsOfType<SocialSdkManager>().size(), 1u);
}

TEST_F(SdkStartUpTest, AnAlreadyInitialisedSocialSdkIsOnlyToldOfTheActivation) {
    // Called by the test itself, so it heads the list below. The manager then finds the SDK
    // initialised and skips its own Initialize; no frame is run, as adding the component is
    // enough.
    social.Initialize({});
    Runtime().CreateObject("SocialSdkManager").AddComponent<SocialSdkManager>();
    EXPECT_EQ(social.Calls(), (Calls{"Initialize", "IsInitialized", "LogAppActivation"}));
}

TEST(RecordingAttributionSdkTest, ALaunchWithoutADeveloperKeyIsALoggedErrorAndTracksNothing) {
    Engine::LogCapture log;
    Sdk::RecordingAttributionSdk sdk;
    sdk.SetDeveloperKey("");
    sdk.Launch("", "AttributionCallbackObject");
    EXPECT_FALSE(sdk.IsLaunched());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "without a developer key"), 1);
}
