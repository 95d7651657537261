/*
 * Checks when and in what order the runtime does its work: component callbacks, destruction, scene
 * changes, messages and the frames it presents. Most tests create objects or ask for a scene, call
 * Runtime::Frame and look at the result, because destruction, scene loads and messages take effect
 * inside a frame and not at the call. Recorder components write their callbacks to one shared
 * list, which the fixture empties before each test. The Event tests need no runtime, and the test
 * of held presents builds its own with a counting renderer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {
std::vector<std::string> gCalls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    int updates = 0;

protected:
    void Awake() override { gCalls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag_ + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag_ + ".Start"); }
    void Update() override {
        // updates counts every call, but only the first is recorded, so lists compared after
        // several frames stay short.
        if (updates++ == 0) gCalls.push_back(tag_ + ".Update");
    }
    void OnDisable() override { gCalls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// Finds its sibling in Awake: only possible if the template is complete first.
class SiblingFinder : public Component {
public:
    bool foundSibling = false;

protected:
    // Were Awake run inside AddComponent, the builder would not yet have made child and this would
    // stay false.
    void Awake() override { foundSibling = Object().Find("child") != nullptr; }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    Runtime runtime;
};
}  // namespace

TEST_F(LifecycleTest, CreationThenSceneStartThenPerFrame) {
    SceneObject& object = runtime.CreateObject("a");
    object.AddComponent<Recorder>("a");
    // On an active object AddComponent itself runs Awake and OnEnable; Start waits for the frame
    // and comes just before the first Update.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    runtime.Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, TemplateComponentsWakeBeforeInstantiateReturnsWithTheSubtreeComplete) {
    Template tpl{"Manager", [](SceneObject& root) {
                     auto& finder = root.AddComponent<SiblingFinder>();
                     root.CreateChild("child");
                     EXPECT_FALSE(finder.foundSibling);  // not awake yet while building
                 }};
    SceneObject& made = runtime.Instantiate(tpl);
    EXPECT_EQ(made.Name(), "Manager(Clone)");
    EXPECT_TRUE(made.GetComponent<SiblingFinder>()->foundSibling);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsBecomeNone) {
    SceneObject& object = runtime.CreateObject("doomed");
    // Refs, unlike plain references, can tell that their target is gone: both must turn false once
    // the frame has destroyed it.
    Ref<Recorder> ref(&object.AddComponent<Recorder>("d"));
    Ref<SceneObject> objectRef(&object);
    Destroy(&object);
    EXPECT_TRUE(ref);  // still there until the frame ends
    runtime.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(gCalls.back(), "d.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivatedAndSkipUpdates) {
    SceneObject& object = runtime.CreateObject("sleeper");
    // Switched off before the component is added, so the recorder is not even woken: the list
    // stays empty through a frame.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>("s");
    runtime.Frame();
    EXPECT_TRUE(gCalls.empty());
    object.SetActive(true);
    runtime.Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update"}));
    object.SetActive(false);
    runtime.Frame();
    EXPECT_EQ(recorder.updates, 1);
    EXPECT_EQ(gCalls.back(), "s.OnDisable");
}

TEST_F(LifecycleTest, SurvivorsOutliveLoadSceneWhileTheRestIsUnloaded) {
    runtime.RegisterScene("Next", [](Scene& scene) { scene.CreateObject("fresh"); });
    SceneObject& keeper = runtime.CreateObject("keeper");
    keeper.MarkSurvivesSceneChanges();
    Ref<SceneObject> keeperRef(&keeper);
    // loser differs from keeper only in lacking the mark. The Refs can be asked after the load,
    // when a plain reference to loser would dangle.
    Ref<SceneObject> loserRef(&runtime.CreateObject("loser"));
    runtime.LoadScene("Next");
    runtime.Frame();
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(loserRef);
    EXPECT_EQ(runtime.ActiveScene()->Name(), "Next");
    EXPECT_NE(runtime.FindObject("fresh"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorThatChangesNothing) {
    runtime.RegisterScene("Real", [](Scene&) {});
    runtime.LoadScene("Real");
    runtime.Frame();
    // Cleared after the good load, so the single error counted below comes from the unknown name.
    Log::ClearErrors();
    runtime.LoadScene("Nowhere");
    runtime.Frame();
    EXPECT_EQ(runtime.ActiveScene()->Name(), "Real");
    ASSERT_EQ(Log::Errors().size(), 1u);
}

TEST_F(LifecycleTest, AsyncLoadWaitsForActivationThenReportsDoneWithTheOldSceneGone) {
    runtime.RegisterScene("Old", [](Scene& scene) { scene.CreateObject("old"); });
    runtime.RegisterScene("New", [](Scene& scene) { scene.CreateObject("new"); });
    runtime.LoadScene("Old");
    runtime.Frame();
    auto load = runtime.LoadSceneAsync("New");
    load->SetAllowSceneActivation(false);
    // Frames go by without permission to activate: progress stops at 0.9 and the old scene stays.
    // One frame after permission is given the change is complete.
    for (int i = 0; i < 5; ++i) runtime.Frame();
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_NE(runtime.FindObject("old"), nullptr);
    load->SetAllowSceneActivation(true);
    runtime.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(runtime.FindObject("old"), nullptr);
    EXPECT_NE(runtime.FindObject("new"), nullptr);
}

TEST_F(LifecycleTest, ASceneWhoseFilesAreNotHereWaitsWhetherLoadedAtOnceOrInTheBackground) {
    runtime.RegisterScene("Old", [](Scene& scene) { scene.CreateObject("old"); });
    runtime.RegisterScene("New", [](Scene& scene) { scene.CreateObject("new"); });
    bool isHere = false;
    // Only New depends on isHere; Old is ready at any time, so each round can start from it.
    runtime.IsSceneReady = [&](const std::string& scene) { return scene != "New" || isHere; };
    runtime.LoadScene("Old");
    runtime.Frame();
    for (const bool isAsync : {false, true}) {
        isHere = false;
        runtime.LoadScene("Old");
        runtime.Frame();
        auto load = isAsync ? runtime.LoadSceneAsync("New") : nullptr;
        if (!isAsync) runtime.LoadScene("New");
        for (int i = 0; i < 5; ++i) runtime.Frame();
        EXPECT_NE(runtime.FindObject("old"), nullptr) << (isAsync ? "async" : "at once");
        EXPECT_EQ(runtime.FindObject("new"), nullptr);
        isHere = true;
        runtime.Frame();
        EXPECT_EQ(runtime.ActiveScene()->Name(), "New");
        if (load) {
            EXPECT_TRUE(load->IsDone());
        }
    }
}

TEST(EventTest, NotificationWorksOnACopyOfTheList) {
    Event<int> event;
    std::vector<int> heard;
    // Declared before first, whose listener captures both by reference, so they are still there
    // when first is destroyed.
    Subscription second, added;
    Subscription first = event.Subscribe([&](int v) {
        heard.push_back(v);
        second.Reset();  // removing a listener mid-notification
        added = event.Subscribe([&](int w) { heard.push_back(100 + w); });
    });
    second = event.Subscribe([&](int v) { heard.push_back(10 + v); });
    event.Invoke(1);
    // 1 comes from first and 11 from second, which is called although just removed. The listener
    // added meanwhile would give 101 and stays silent; it counts below, where first and added make
    // two.
    EXPECT_EQ(heard, (std::vector<int>{1, 11}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, ASubscriptionEndsWithItsHolderAndMayOutliveTheEvent) {
    int heard = 0;
    auto event = std::make_unique<Event<>>();
    Subscription kept = event->Subscribe([&] { ++heard; });
    {
        Subscription scoped = event->Subscribe([&] { heard += 10; });
        event->Invoke();
    }
    event->Invoke();
    // The first Invoke reaches both listeners, 1 + 10 = 11; scoped ends with its block, so the
    // second adds only 1.
    EXPECT_EQ(heard, 12);

    Subscription moved = std::move(kept);  // the listener moves with it, once
    EXPECT_FALSE(kept.IsActive());
    event->Invoke();
    EXPECT_EQ(heard, 13);
    moved = event->Subscribe([&] { heard += 100; });  // assigning over ends the old one
    event->Invoke();
    // 13 + 100: had the old listener survived the assignment, this would be 114.
    EXPECT_EQ(heard, 113);
    EXPECT_EQ(event->Count(), 1u);

    event.reset();
    moved.Reset();  // the event is gone: nothing to do, nothing to touch
    EXPECT_FALSE(moved.IsActive());
}

namespace {
class Receiver : public Component {
public:
    std::vector<std::string> heard;
    void OnMessage(const std::string& method, const std::string& text) override { heard.push_back(method + ":" + text); }
};
}  // namespace

TEST_F(LifecycleTest, MessagesByObjectNameArriveBetweenFrames) {
    auto& receiver = runtime.CreateObject("AdManager").AddComponent<Receiver>();
    runtime.SendMessage("AdManager", "onAdEventReceived", "rewarded|20");
    // Sending only queues: heard is empty until the frame. A name no object bears loses its
    // message without disturbing the other.
    runtime.SendMessage("Nobody", "onAdEventReceived", "lost");
    EXPECT_TRUE(receiver.heard.empty());
    runtime.Frame();
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"onAdEventReceived:rewarded|20"}));
}

namespace {
// Holds the assets its scene uses, as a scene's components do.
class AssetHolder : public Component {
public:
    // Loads while its scene is being built and keeps the shared pointers as long as the component
    // lives.
    explicit AssetHolder(std::vector<std::string> paths) {
        for (const auto& path : paths) held_.push_back(Assets::LoadJson(path));
    }

private:
    std::vector<std::shared_ptr<const nlohmann::json>> held_;
};
}  // namespace

TEST_F(LifecycleTest, ASceneChangeReleasesTheOldScenesAssetsAndKeepsTheSharedOnes) {
    Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    runtime.RegisterScene("Shop", [](Scene& scene) {
        scene.CreateObject("holder").AddComponent<AssetHolder>(std::vector<std::string>{"Data/SkinMaster", "Data/RingMaster"});
    });
    runtime.RegisterScene("Play", [](Scene& scene) {
        scene.CreateObject("holder").AddComponent<AssetHolder>(std::vector<std::string>{"Data/RingMaster"});
    });
    runtime.LoadScene("Shop");
    runtime.Frame();
    // Weak pointers watch without holding: the shared pointer returned by LoadJson is gone at the
    // end of the statement, so it cannot keep the asset alive.
    const std::weak_ptr<const nlohmann::json> onlyShop = Assets::LoadJson("Data/SkinMaster");
    const std::weak_ptr<const nlohmann::json> shared = Assets::LoadJson("Data/RingMaster");

    runtime.LoadScene("Play");
    runtime.Frame();
    EXPECT_TRUE(onlyShop.expired()) << "released with the scene that used it";
    EXPECT_FALSE(shared.expired()) << "the new scene uses it: kept, not read again";
    Assets::ReleaseAll();
}

namespace {
// Counts the windowed frames drawn, and which scene each showed.
class CountingRenderer : public RenderBackend {
public:
    // The runtime owns its renderer, and the renderer refers back to that same runtime to ask
    // which scene is active at the moment of drawing.
    explicit CountingRenderer(const Runtime& runtime) : runtime_(runtime) {}
    void Render() override { shown.push_back(runtime_.ActiveScene()->Name()); }
    bool SavePng(const std::filesystem::path&) override { return true; }
    std::vector<std::string> shown;

private:
    const Runtime& runtime_;
};

// Leaves for the title in its first frame, as the router does.
class Router : public Component {
protected:
    void Update() override { Runtime::Current()->LoadScene("Title"); }
};
}  // namespace

// The boot scene leaves at the end of its first frame: neither it nor the
// empty frame before it is presented, and the first frame shown is the next scene.
// A boot scene that stays is shown after the hold's limit, never held for good.
TEST(PresentHoldTest, TheBootScenesFramesAreNotPresentedAndTheHoldEnds) {
    struct Case {
        const char* name;
        bool bootLeaves;
        std::int64_t firstShownFrame;
        const char* firstShown;
    };
    // Frames count from 0. Frame 0 is the empty one that loads Boot, frame 1 runs the router, and
    // frame 2 is the first to show Title. If Boot stays, frames 0 to kMaxHeldFrames - 1 are
    // withheld and frame kMaxHeldFrames is shown.
    for (const Case& c : {Case{"boot scene leaves", true, 2, "Title"},
                          Case{"boot scene stays", false, Runtime::kMaxHeldFrames, "Boot"}}) {
        SCOPED_TRACE(c.name);
        Runtime runtime(RuntimeOptions{false, {}});
        auto counting = std::make_unique<CountingRenderer>(runtime);
        // Taken before the pointer is moved away; the object itself stays where it is, owned by
        // the runtime until the round ends.
        CountingRenderer& renderer = *counting;
        runtime.SetRenderer(std::move(counting));
        runtime.RegisterScene("Boot", [&](Scene& scene) {
            if (c.bootLeaves) scene.CreateObject("router").AddComponent<Router>();
        });
        runtime.RegisterScene("Title", [](Scene&) {});
        runtime.HoldPresentsThrough("Boot");
        runtime.LoadScene("Boot");
        std::int64_t firstShownFrame = -1;
        // Stops at the first frame shown; the bound lies 5 past the limit, so a hold that never
        // ends fails the test instead of looping forever.
        for (std::int64_t frame = 0; frame < Runtime::kMaxHeldFrames + 5 && firstShownFrame < 0; ++frame) {
            runtime.Frame();
            if (!renderer.shown.empty()) firstShownFrame = frame;
        }
        EXPECT_EQ(firstShownFrame, c.firstShownFrame);
        ASSERT_FALSE(renderer.shown.empty());
        EXPECT_EQ(renderer.shown.front(), c.firstShown);
        runtime.Frame();
        EXPECT_EQ(renderer.shown.size(), 2u) << "once shown, every frame is";
    }
}
