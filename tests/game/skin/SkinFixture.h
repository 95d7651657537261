#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "game/data/master/MasterDataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"
#include "game/skin/SkinManager.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdSdk.h"
#include "game/shell/ShellFixture.h"

namespace SkinTest {

// An ad SDK whose rewarded video is ready unless a test says otherwise. It reports what the real
// one would, as messages to the ad service; a test ends each video itself.
class ScriptedAds final : public Sdk::AdSdk {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    void SetEventReceiver(const std::string& objectName) override { receiver_ = objectName; }
    void ShowBanner(Sdk::BannerPosition) override {}
    void HideBanner() override {}
    void PreloadInterstitial() override {}
    bool IsInterstitialAvailable() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo() override { Report(Sdk::AdEvents::RewardedVideoLoaded); }
    bool IsRewardedVideoReady() const override { return isVideoReady_; }
    void SetVideoReady(bool isReady) { isVideoReady_ = isReady; }
    void ShowRewardedVideo() override { ++shownVideos_; }

    int ShownVideos() const { return shownVideos_; }
    // The end of the video now playing: approved with `reward`, or closed early.
    void FinishVideo(std::optional<int> reward) {
        using namespace Sdk::AdEvents;
        if (reward)
            Report(std::string(RewardApproved) + FieldSeparator + std::to_string(*reward));
        else
            Report(RewardedVideoClosedEarly);
        Report(RewardedVideoHidden);
    }
    void FailNextLoad() { Report(Sdk::AdEvents::RewardedVideoLoadFailed); }

private:
    void Report(const std::string& message) const {
        if (Engine::Runtime* runtime = Engine::Runtime::Current())
            runtime->SendMessage(receiver_, EventMethod, message);
    }

    std::string receiver_;
    bool isVideoReady_ = true;
    int shownVideos_ = 0;
};

// A copy of the game's asset folder whose skin catalogue holds the given
// entries; everything else links to the real files.
class CatalogueFolder {
public:
    explicit CatalogueFolder(const nlohmann::json& skinParams)
        : directory_(ShellTest::FreshDirectory("skin-catalogue")) {
        namespace fs = std::filesystem;
        const fs::path real = RINGTOSS_ASSETS_DIR;
        fs::create_directories(Root() / "Data");
        fs::create_directory_symlink(fs::path(RINGTOSS_SOURCE_DIR) / "config", directory_ / "config");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "Data") fs::create_symlink(entry.path(), Root() / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(real / "Data"))
            if (entry.path().filename() != "SkinMaster.json")
                fs::create_symlink(entry.path(), Root() / "Data" / entry.path().filename());
        std::ofstream(Root() / "Data" / "SkinMaster.json") << nlohmann::json{{"skinParams", skinParams}}.dump();
    }
    ~CatalogueFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    std::filesystem::path Root() const { return directory_ / "assets"; }

private:
    std::filesystem::path directory_;
};

// A catalogue entry; its thumbnail is one of the shipped ones, its text the condition's.
inline nlohmann::json SkinEntry(int skinId, const char* type, const char* condition, int count,
                                int thumbnailId) {
    std::string textKey = std::string("skin.condition.") + condition;
    textKey[std::string("skin.condition.").size()] = static_cast<char>(std::tolower(condition[0]));
    return {{"skinId", skinId},
            {"skinType", type},
            {"condition", condition},
            {"conditionText", textKey},
            {"necessaryCount", count},
            {"spThumbnail", "Thumbnail/" + std::to_string(thumbnailId)}};
}

// The game booted straight into the Skin scene over a player record the test
// stored, with scripted ads, driven through the engine's own input path.
class SkinSceneTest : public ShellTest::EngineTest {
protected:
    SkinSceneTest() { Sdk::AdSdk::Use(&ads_); }
    ~SkinSceneTest() override { Sdk::AdSdk::Use(nullptr); }

    // The stored record a returning player starts with, changed by `fields`.
    void StoreRecord(const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json record = {{"isFirstPlayFinished", true},
                                 {"selectRingSkinId", 1},
                                 {"selectBackgroundSkinId", 1001},
                                 {"selectPrizeSkinId", 2001},
                                 {"acquiredSkinIds", {1, 2, 1001, 2001}}};
        record.update(fields);
        Engine::Prefs::SetString(PlayerDataManager::PlayerDataKey, record.dump());
    }

    // Replaces the game's skin catalogue for this test; call before entering.
    void UseCatalogue(const nlohmann::json& skinParams) {
        catalogue_ = std::make_unique<CatalogueFolder>(skinParams);
        Engine::Assets::ReleaseAll();
        Engine::Assets::SetRoot(catalogue_->Root());
    }

    void EnterSkinScene() {
        BootGame("Skin");
        RunUntil([this] { return Manager() != nullptr; });
        RunFrames(2);  // the scene's first frame starts the list
        ASSERT_NE(Manager(), nullptr);
    }

    Skin::SkinManager* Manager() { return Runtime().FindObjectOfType<Skin::SkinManager>(); }
    Skin::DetailPopup& Popup() { return *Manager()->popup.Get(); }
    ListViewElement& Cell(int index) { return *Manager()->elements.at(static_cast<std::size_t>(index)).Get(); }
    ListViewElement& Tab(int id) { return *Manager()->Tabs().at(static_cast<std::size_t>(id)).Get(); }
    PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
    ScriptedAds& Ads() { return ads_; }

    std::vector<int> ShownSkinIds() {
        std::vector<int> ids;
        for (const auto& cell : Manager()->elements)
            if (cell->Object().ActiveSelf()) ids.push_back(cell->Id());
        return ids;
    }
    Engine::Color ButtonImageColor(ListViewElement& element) {
        return element.MyButton()->TargetGraphic()->GetColor();
    }
    static bool IsShown(const Engine::Ref<Engine::Image>& mark) { return mark.Get() && mark->Enabled(); }
    std::string RateText() { return Popup().conditionLabel->rate->Text(); }
    std::string TitleText() { return Popup().conditionLabel->title->Text(); }

    void TapCell(int index) { Tap("Cell" + std::to_string(index)); }
    void ClosePopup() {
        ASSERT_TRUE(WaitReachable("btnClose"));
        Tap("btnClose");
    }

private:
    ScriptedAds ads_;
    std::unique_ptr<CatalogueFolder> catalogue_;
};

}  // namespace SkinTest
