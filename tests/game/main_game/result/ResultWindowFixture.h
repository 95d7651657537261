#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "game/main_game/Result.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/ResultWindow.h"
#include "game/scenes/UiKit.h"
#include "game/services/AdManager.h"
#include "game/services/FakeAdSdk.h"
#include "game/shell/ShellFixture.h"
#include "sdk/ads/AdEvents.h"

namespace ResultTest {

// The result window as the main game builds it, on a canvas of its own, with
// the ad service over a fake SDK whose ads the test loads and ends itself.
// Taps go through the engine's own input path.
class ResultWindowFixture : public ShellTest::EngineTest {
protected:
    ResultWindowFixture() {
        Engine::SceneObject& root = BuildTestScene([](Engine::SceneObject& root) {
            root.AddComponent<Engine::EventSystem>();
            Engine::SceneObject& canvas = UiKit::AddCanvas(root, "Canvas", 0);
            ResultWindow::Build(canvas.CreateChild("ResultWindow"));
        });
        window = root.GetComponentInChildren<MainGame::Result>();
        ads = Runtime().Instantiate(ManagerTemplates::Ads()).GetComponent<AdManager>();
        ads->Object().SetName(AdManager::ReceiverName);
    }

    // The SDK reports a rewarded video loaded, and an interstitial when asked.
    void LoadAds(bool withInterstitial) {
        ads->onAdEventReceived(Sdk::AdEvents::RewardedVideoLoaded);
        if (withInterstitial) ads->onAdEventReceived(Sdk::AdEvents::InterstitialLoaded);
    }
    // The end of the rewarded video on screen: approved with `reward`, or closed early.
    void FinishVideo(std::optional<int> reward) {
        using namespace Sdk::AdEvents;
        if (reward)
            ads->onAdEventReceived(std::string(RewardApproved) + FieldSeparator + std::to_string(*reward));
        else
            ads->onAdEventReceived(RewardedVideoClosedEarly);
        ads->onAdEventReceived(RewardedVideoHidden);
    }

    // Opens the window and counts the callbacks it gives back.
    void Open(int lastScore, bool isContinuable) {
        window->Open(
            lastScore, isContinuable, [this] { ++continues; }, [this] { ++retires; });
    }

    // A tap on the named UI object, pressed and released a frame apart; false
    // when no tap would reach it.
    bool Tap(const std::string& name) {
        if (!IsReachable(name)) return false;
        GameFixture::Tap(name);
        return true;
    }

    MainGame::Result* window = nullptr;
    AdManager* ads = nullptr;
    ServicesTest::FakeAdSdk sdk;
    int continues = 0;
    int retires = 0;
};

}  // namespace ResultTest
