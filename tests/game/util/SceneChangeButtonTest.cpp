/*
 * Taps buttons that lead to another scene and checks which scene is active after the fade and when
 * the listeners run. The constructor sets up the scene changer and registers the target scenes by
 * name, which has to happen before a tap asks for one of them. The tap starts the change at once,
 * but the new scene is looked up only after a second of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/scene/Scene.h"
#include "game/scenes/ButtonFactory.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/OptionMenuTemplate.h"
#include "game/shell/SceneManager.h"
#include "game/util/SceneChangeButton.h"

namespace {

// The scene changer with its cover, and two plain scenes to go to.
class SceneChangeButtonTest : public UiTest::UiFixture {
protected:
    SceneChangeButtonTest() {
        // IsSceneChanging reads the changer through SceneManager::Instance, so it has to exist
        // before the first query.
        runtime().Instantiate(ManagerTemplates::SceneChanger());
        for (const char* name : {"Title", "MainGame"})
            runtime().RegisterScene(name, [](Engine::Scene& scene) { scene.CreateObject("Marker"); });
    }

    Util::SceneChangeButton& CreateButton(SceneManager::SceneNames target) {
        Util::SceneChangeButton* made = nullptr;
        Build("Holder", [&](Engine::SceneObject& holder) {
            holder.AddComponent<Engine::RectTransform>().SetStretch();
            made = &ButtonFactory::CreateSceneChangeLabelButton(holder, "btnPlay", "UI/button_green", "PLAY", target,
                                                                {0.5f, 0.5f}, {0, 0});
        });
        Frames(1);
        return *made;
    }

    std::string ActiveSceneAfterTheFade() {
        // The second has to cover the fade up to the switch; read too early, the name would still
        // be that of the old scene.
        Seconds(1);
        return runtime().ActiveScene()->Name();
    }
    static bool IsSceneChanging() { return SceneManager::Instance()->IsSceneChanging(); }
};

}  // namespace

TEST_F(SceneChangeButtonTest, AButtonWithoutListenersOnlyChangesTheScene) {
    CreateButton(SceneManager::SceneNames::MainGame);
    Tap("btnPlay");
    EXPECT_TRUE(IsSceneChanging());
    EXPECT_EQ(ActiveSceneAfterTheFade(), "MainGame");
}

TEST_F(SceneChangeButtonTest, ListenersRunInTheOrderAddedBeforeTheChangeBegins) {
    auto& button = CreateButton(SceneManager::SceneNames::Title);
    std::vector<std::string> calls;
    // Holds the subscriptions for the whole test. Resetting one ends its listening, as the next
    // test shows.
    std::vector<Engine::Subscription> listening;
    for (const char* name : {"first", "second", "third"})
        listening.push_back(button.OnClickListener.Subscribe([&calls, name] {
            // A listener that runs after the change has begun adds a suffix, so the comparison
            // below checks order and timing together.
            calls.push_back(std::string(name) + (IsSceneChanging() ? " during the change" : ""));
        }));
    Tap("btnPlay");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(IsSceneChanging());
    EXPECT_EQ(ActiveSceneAfterTheFade(), "Title");
    // Still three after the change: the listeners are not called a second time.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SceneChangeButtonTest, ARemovedListenerIsNotCalled) {
    auto& button = CreateButton(SceneManager::SceneNames::Title);
    int removedCalls = 0, keptCalls = 0;
    auto removed = button.OnClickListener.Subscribe([&] { ++removedCalls; });
    auto kept = button.OnClickListener.Subscribe([&] { ++keptCalls; });
    removed.Reset();
    Tap("btnPlay");
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(keptCalls, 1);
}

TEST_F(SceneChangeButtonTest, TheOptionMenusHomeButtonLeadsToTheTitle) {
    runtime().Instantiate(OptionMenuTemplate::Create(true), &Canvas());
    Frames(1);
    Tap("btnMenu");
    // The home button lies on the panel, which takes no clicks until its fade is over.
    Seconds(OptionMenu::FadeInSeconds);
    Tap("btnHome");
    EXPECT_EQ(ActiveSceneAfterTheFade(), "Title");
}
