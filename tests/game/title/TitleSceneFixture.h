#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../TestFolders.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineHost.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/UiQuery.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/Player.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/login_bonus/LoginBonusPopup.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"
#include "game/title/PresentButton.h"
#include "game/title/TitleManager.h"

namespace TitleTest {

using TestFolders::FreshDirectory;

// A player who has finished the tutorial and owns the starting skins, as the
// record looks after the first set-up.
inline Data::Model::Player FinishedTutorial() {
    Data::Model::Player player;
    player.selectRingSkinId = PlayerDataManager::DefaultRingSkinId;
    player.selectBackgroundSkinId = PlayerDataManager::DefaultBackgroundSkinId;
    player.selectPrizeSkinId = PlayerDataManager::DefaultPrizeSkinId;
    player.acquiredSkinIds.assign(PlayerDataManager::FirstSetupSkinIds.begin(),
                                  PlayerDataManager::FirstSetupSkinIds.end());
    player.isFirstPlayFinished = true;
    player.isActiveAudio = true;
    return player;
}

// The whole game, headless on the reference screen over a fresh data
// directory: it boots from "Empty" and lands on the title screen at a local
// time the test sets. Taps go through the engine's input path at the centre
// of the named object, as a finger would.
class TitleSceneTest : public ::testing::Test {
protected:
    static constexpr Engine::LocalDateTime NewYearMorning{2026, 1, 1, 9, 0, 0};
    static constexpr int FramesPerSecond = 60;
    static constexpr const char* ElsewhereScene = "Elsewhere";  // an empty scene to leave the title for

    TitleSceneTest() : dataDirectory_(FreshDirectory("title-test")) {
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::ClearSafeArea();
        Engine::Device::SetLanguage("en");
        Engine::Device::SetDataDirectory(dataDirectory_);
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        host_.emplace(Engine::HostOptions{true, dataDirectory_});
        RegisterGameScenes(Runtime());
        Runtime().RegisterScene(ElsewhereScene, [](Engine::Scene&) {});
        Runtime().OnInput = [this](Engine::InputState& input, std::int64_t) {
            for (auto& event : std::exchange(pendingInput_, {})) event(input);
        };
    }
    ~TitleSceneTest() override {
        host_.reset();
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        EmptySceneManager::SetSceneOverride("");
        Engine::Clock::UseDeviceTime();
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        std::error_code ignored;
        std::filesystem::remove_all(dataDirectory_, ignored);
    }

    Engine::Runtime& Runtime() { return host_->GetRuntime(); }
    const std::filesystem::path& DataDirectory() const { return dataDirectory_; }

    // The record the next start finds in the store.
    void StoreRecord(const Data::Model::Player& player) {
        Engine::Prefs::SetString(PlayerDataManager::PlayerDataKey, player.ToJsonText());
        PlayerDataManager::ResetForTest();
    }
    // The record as it is in the store now.
    Data::Model::Player StoredRecord() {
        std::string error;
        auto stored =
            Data::Model::Player::FromJsonText(Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey), error);
        EXPECT_TRUE(stored.has_value()) << error;
        return stored.value_or(Data::Model::Player{});
    }
    PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

    // Boots at `now` and runs until the title screen has started.
    void StartAt(const Engine::LocalDateTime& now) {
        Engine::Clock::Set(now);
        EmptySceneManager::SetSceneOverride("Title");
        Runtime().LoadScene("Empty");
        RunUntil([this] { return Manager() != nullptr; });
        Frames(1);  // its Start
    }
    // Leaves the title screen and comes back to it at `now`.
    void ReturnAt(const Engine::LocalDateTime& now) {
        LoadAndStart(ElsewhereScene);
        Engine::Clock::Set(now);
        LoadAndStart("Title");
    }
    // Boots for the first visit; every later one leaves the title screen and comes back.
    void VisitAt(const Engine::LocalDateTime& now) {
        if (Manager())
            ReturnAt(now);
        else
            StartAt(now);
    }
    void LoadAndStart(const std::string& sceneName) {
        Runtime().LoadScene(sceneName);
        Frames(2);  // loaded at the end of the first frame, started in the next
    }

    void Frames(int count) { host_->RunFrames(count); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
    // Runs frames until `done` holds, at most `limit`; the frames it took.
    int RunUntil(const std::function<bool()>& done, int limit = 1200) {
        int frames = 0;
        while (!done() && frames < limit) {
            host_->Frame();
            ++frames;
        }
        return frames;
    }

    // A press on the object's centre, and its release in the next frame.
    void Tap(const std::string& name) {
        const std::optional<Engine::Vector2> at = Engine::UiQuery::FindTapTarget(name);
        ASSERT_TRUE(at.has_value()) << "no UI object named " << name;
        Feed([at](Engine::InputState& in) { in.PointerDown(0, *at); });
        Feed([at](Engine::InputState& in) { in.PointerUp(0, *at); });
    }
    bool IsReachable(const std::string& name) { return Engine::UiQuery::IsReachable(name); }

    Title::TitleManager* Manager() { return Runtime().FindObjectOfType<Title::TitleManager>(); }
    LoginBonus::LoginBonusPopup* Popup() { return Runtime().FindObjectOfType<LoginBonus::LoginBonusPopup>(); }
    Title::PresentButton* Present() { return Runtime().FindObjectOfType<Title::PresentButton>(); }

private:
    // One frame with this input.
    void Feed(std::function<void(Engine::InputState&)> event) {
        pendingInput_.push_back(std::move(event));
        host_->Frame();
    }

    std::filesystem::path dataDirectory_;
    std::optional<Engine::EngineHost> host_;
    std::vector<std::function<void(Engine::InputState&)>> pendingInput_;
};

}  // namespace TitleTest
