/*
 * Tries the texts of the game's scenes in their labels, on several screens and in both languages,
 * and checks that each fits its box, stays legible and has its glyphs. For each screen and scene a
 * new host runs until the scene is up, hidden objects are switched on, and RunTimeTexts gathers
 * what the game could put in the labels later. ExpectFits then fits and draws each candidate
 * through a real TextCache. The keys and texts tried collect in one set, which is finally held
 * against the language's table to find texts that no label was tried with.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../TestFolders.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineHost.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/login_bonus/Element.h"
#include "game/main_game/LevelBanner.h"
#include "game/main_game/Result.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"
#include "game/skin/ConditionLabel.h"
#include "game/text/Texts.h"

namespace {

// Screens the texts must fit: the reference, every device profile, and the
// desktop's half-size window, where text has the fewest pixels.
struct ScreenCase {
    const char* name;
    int width, height;
    Engine::Rect safeArea;  // empty: all of it
};
const ScreenCase kScreens[] = {
    {"reference", 1080, 1920, {}},
    {"window", 540, 960, {}},
    {"phone-notch", 1125, 2436, {0, 132, 1125, 2202}},
    {"phone-tall", 1080, 2340, {}},
    {"tablet", 1536, 2048, {}},
};
// Each name serves both to choose the scene and to check that it became the active one.
const char* const kScenes[] = {"Title", "Skin", "MainGame", "Tutorial"};

// Texts that no label box shows, and why.
const std::set<std::string> kNotInABox = {
    "share.text",        // handed to the share sheet
    "tutorial.swipeUp",  // a caption in the world, placed on a point
};
// A text may shrink to fit, but not below this share of its size.
constexpr float kLegibleShare = 0.5f;
// Wider than any number the game shows in these places.
constexpr long long kWidestCount = 999999;

// Shows what the scene keeps hidden until later (the result's buttons, the
// tutorial's last panel), so that their labels are laid out too.
void ActivateAll(Engine::SceneObject& object) {
    // Parents are switched on before their children, down the whole tree, so no label is left
    // under an inactive ancestor.
    object.SetActive(true);
    for (const auto& child : object.Children()) ActivateAll(*child);
}

// One text to try in a label. The key is what gets ticked off against the table at the end; a
// label's own text has no known key, so the text itself is noted instead.
struct Candidate {
    std::string key;  // empty: the label's own text
    std::string text;
};

// Every game scene of a headless run, built one after the other; each label
// is tried with its own text and with every text the game may put in it.
class LabelFitTest : public ::testing::TestWithParam<GameLanguage> {
protected:
    LabelFitTest() : data_(TestFolders::FreshDirectory("label-fit")) {
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        Engine::Device::SetDataDirectory(data_);
        // The software renderer needs a surface to exist, but the checks measure the images the
        // cache returns, so 16 by 16 pixels set no limit on the texts.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        cache_.emplace(renderer_);
        Texts::Use(GameLanguages::TagOf(GetParam()));
    }
    ~LabelFitTest() override {
        // The cache draws with the renderer and the renderer with the surface, so they are
        // released in that order. Left to the member destructors, the cache would outlive its
        // renderer.
        cache_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        // The language, scene override, screen and managers are shared by the whole process, so
        // later tests would otherwise inherit the last case's values.
        Texts::Use(GameLanguages::EnglishTag);
        EmptySceneManager::SetSceneOverride("");
        Engine::Screen::ClearSafeArea();
        Engine::Screen::SetSize(1080, 1920);
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        std::filesystem::remove_all(data_);
    }

    // The texts the game sets at run time, by the label that shows them.
    static std::map<const Engine::Label*, std::vector<Candidate>> RunTimeTexts(Engine::Runtime& runtime) {
        // Keyed by the label's address, so the map is good only as long as the scene that owns the
        // labels.
        std::map<const Engine::Label*, std::vector<Candidate>> texts;
        const std::string widest = std::to_string(kWidestCount);
        for (Skin::ConditionLabel* condition : runtime.FindObjectsOfType<Skin::ConditionLabel>()) {
            // Each title is tried with all the conditions, not just the one its scene happened to
            // set.
            for (const std::string key : {"skin.condition.starter", "skin.condition.playCount", "skin.condition.payment",
                                          "skin.condition.watchVideo", "skin.condition.totalScore",
                                          "skin.condition.highScore", "skin.condition.dayCount"}) {
                texts[condition->title.Get()].push_back({key, Texts::Count(key, kWidestCount)});
                // The form for one has a table key of its own, and noting it under that key is
                // what ticks it off in the final check.
                texts[condition->title.Get()].push_back({key + Texts::PluralOneSuffix, Texts::Count(key, 1)});
            }
            texts[condition->rate.Get()].push_back(
                {Skin::ConditionLabel::ProgressTextKey,
                 Texts::Get(Skin::ConditionLabel::ProgressTextKey, {{"current", widest}, {"needed", widest}})});
        }
        for (LoginBonus::Element* element : runtime.FindObjectsOfType<LoginBonus::Element>())
            texts[element->dayLabel.Get()].push_back(
                {LoginBonus::Element::DayTextKey, Texts::Get(LoginBonus::Element::DayTextKey, {{"day", "7"}})});
        for (MainGame::Result* result : runtime.FindObjectsOfType<MainGame::Result>())
            texts[result->rewardLabel.Get()].push_back(
                {MainGame::Result::RewardTextKey, Texts::Get(MainGame::Result::RewardTextKey, {{"amount", widest}})});
        // The key is read from each banner, so banners with different keys tick off different
        // texts.
        for (MainGame::LevelBanner* banner : runtime.FindObjectsOfType<MainGame::LevelBanner>())
            texts[banner->levelLabel.Get()].push_back(
                {banner->levelTextKey, Texts::Get(banner->levelTextKey, {{"level", "12"}})});
        return texts;
    }

    // Fits and draws the text as a frame would, then checks the picture against the box.
    void ExpectFits(const Engine::Label& label, const Engine::UiNode& node, const std::string& text,
                    const std::string& where) {
        const float density = node.canvasScale;
        Engine::FitRequest request;
        request.text = text;
        // The font size is rounded, but the box is cut down to whole pixels: a box 100.9 pixels
        // wide allows a text of 100.
        request.pixelSize = static_cast<int>(std::lround(label.FontSize() * density));
        request.maxWidth = static_cast<int>(node.rect.width * density);
        request.maxHeight = static_cast<int>(node.rect.height * density);
        request.isWrapping = label.IsWrapping();
        // Kept as a share of the font size, so that the outline shrinks along with the text.
        request.outlinePerPixel = label.OutlineWidth() > 0 ? label.OutlineWidth() / label.FontSize() : 0;
        const auto layout = cache_->Fit(request, label.FontPath());
        // A failed ASSERT in a helper leaves only the helper; the test goes on with the next
        // candidate.
        ASSERT_TRUE(layout) << where;
        EXPECT_TRUE(cache_->CanDraw(layout->fontPath, text)) << where << ": glyphs missing from " << layout->fontPath;
        // With a share of 0.5, a text asked for at 40 pixels may shrink to 20, while 19 fails.
        EXPECT_GE(layout->fitted.pixelSize, kLegibleShare * request.pixelSize)
            << where << ": shrunk from " << request.pixelSize << " to " << layout->fitted.pixelSize << " pixels";
        Engine::TextStyle style;
        style.fontPath = layout->fontPath;
        style.pixelSize = layout->fitted.pixelSize;
        // An outline never rounds away: a share of 0.05 at 8 pixels is 0.4, which rounds to 0 and
        // is raised to 1. At 60 pixels it is 3.
        if (request.outlinePerPixel > 0)
            style.outlinePixels = std::max(1, static_cast<int>(std::lround(request.outlinePerPixel * style.pixelSize)));
        const auto image = cache_->Get(layout->text, style);
        ASSERT_TRUE(image) << where;
        // The drawn image is measured here rather than trusting the layout's own figures.
        EXPECT_LE(image->width, request.maxWidth) << where << ": " << image->width << " pixels wide";
        EXPECT_LE(image->height, request.maxHeight) << where << ": " << image->height << " pixels high";
    }

    std::filesystem::path data_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Optional because the renderer it needs is made in the constructor's body, and so that the
    // destructor can empty it early.
    std::optional<Engine::TextCache> cache_;
};

TEST_P(LabelFitTest, EveryTextFitsItsLabelsBoxOnEveryScreen) {
    // Filled across all screens and scenes, since a text needs to turn up in just one of them.
    std::set<std::string> shown;
    for (const ScreenCase& screen : kScreens) {
        Engine::Screen::SetSize(screen.width, screen.height);
        // The safe area outlasts a change of size, so it must be cleared for the screens without
        // one; phone-notch is followed by two of those.
        if (screen.safeArea.width > 0)
            Engine::Screen::SetSafeArea(screen.safeArea);
        else
            Engine::Screen::ClearSafeArea();
        for (const char* scene : kScenes) {
            // Both managers start afresh before the host is made, so one scene's data cannot
            // change what the next one shows.
            PlayerDataManager::ResetForTest();
            MasterDataManager::ResetForTest();
            Engine::EngineHost host(Engine::HostOptions{true, data_});
            RegisterGameScenes(host.GetRuntime());
            EmptySceneManager::SetSceneOverride(scene);
            host.GetRuntime().LoadScene("Empty");
            // The run starts in "Empty", and the override leads on to the wanted scene during
            // these frames. The check below stops the test if it has not arrived.
            host.RunFrames(90);
            ASSERT_EQ(host.GetRuntime().ActiveScene()->Name(), scene);
            // Has to come before the labels are collected, or the hidden ones would be missed.
            for (const auto& root : host.GetRuntime().ActiveScene()->Roots()) ActivateAll(*root);
            const auto runTimeTexts = RunTimeTexts(host.GetRuntime());
            for (const Engine::UiNode& node : Engine::UiTree::CollectAll()) {
                const auto* label = dynamic_cast<const Engine::Label*>(node.graphic);
                if (!label) continue;
                const std::string where = std::string(screen.name) + " " + scene + " " + node.object->Name();
                std::vector<Candidate> candidates;
                if (const auto it = runTimeTexts.find(label); it != runTimeTexts.end()) candidates = it->second;
                if (!label->Text().empty()) candidates.push_back({"", label->Text()});
                for (const Candidate& candidate : candidates) {
                    ExpectFits(*label, node, candidate.text, where + " \"" + candidate.text + "\"");
                    shown.insert(candidate.key.empty() ? candidate.text : candidate.key);
                }
            }
        }
    }
    // Every text of the table was among them.
    Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    const auto table = TextTable::Load(std::string(Texts::TablePathPrefix) + GameLanguages::TagOf(GetParam()));
    ASSERT_TRUE(table);
    for (const auto& [key, text] : table->Texts()) {
        if (kNotInABox.count(key)) continue;
        // A match by text is enough, so two keys with the same wording tick each other off.
        EXPECT_TRUE(shown.count(key) || shown.count(text)) << key << " was in no label";
    }
}

// The language tag ends up in the test's name, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothLanguages, LabelFitTest,
                         ::testing::Values(GameLanguage::English, GameLanguage::Japanese),
                         [](const auto& info) { return std::string(GameLanguages::TagOf(info.param)); });

}  // namespace
