#pragma once
#include <functional>
#include <string>

#include "../GameFixture.h"
#include "../TestFolders.h"
#include "game/login_bonus/LoginBonusPopup.h"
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
class TitleSceneTest : public GameTest::GameFixture {
protected:
    static constexpr Engine::LocalDateTime NewYearMorning{2026, 1, 1, 9, 0, 0};
    static constexpr const char* ElsewhereScene = "Elsewhere";  // an empty scene to leave the title for

    TitleSceneTest() { Runtime().RegisterScene(ElsewhereScene, [](Engine::Scene&) {}); }

    PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

    // Boots at `now` and runs until the title screen has started.
    void StartAt(const Engine::LocalDateTime& now) {
        Engine::Clock::Set(now);
        BootGame("Title");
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

    // The title's waits are longer than a scene's usual ones: its popups queue up.
    int RunUntil(const std::function<bool()>& done, int limit = 1200) { return GameFixture::RunUntil(done, limit); }

    Title::TitleManager* Manager() { return Runtime().FindObjectOfType<Title::TitleManager>(); }
    LoginBonus::LoginBonusPopup* Popup() { return Runtime().FindObjectOfType<LoginBonus::LoginBonusPopup>(); }
    Title::PresentButton* Present() { return Runtime().FindObjectOfType<Title::PresentButton>(); }
};

}  // namespace TitleTest
