// What the scene keeps between frames (an object's activity in the
// hierarchy, its component lookups, which components have which step) must
// follow every change at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

class Marker : public Component {};
class OtherMarker : public Component {};

// Steps append their names here in the order they run. The fixture's Frame() empties it first, so
// its text covers a single frame.
std::vector<std::string> gSteps;

class Stepper : public Component {
public:
    explicit Stepper(std::string tag) : tag_(std::move(tag)) {}
    bool spawnsOne = false;

protected:
    void Update() override {
        gSteps.push_back(tag_ + ".Update");
        // The flag is cleared before the component is added, so one setting makes one Stepper. A
        // Stepper tagged a makes a'.
        if (std::exchange(spawnsOne, false)) Object().AddComponent<Stepper>(tag_ + "'");
    }
    void LateUpdate() override { gSteps.push_back(tag_ + ".Late"); }

private:
    std::string tag_;
};

class LateOnly : public Component {
protected:
    void LateUpdate() override { gSteps.push_back("late.Late"); }
};

// Does what it is told once, in its Update.
class Switcher : public Component {
public:
    std::function<void()> once;

protected:
    void Update() override {
        gSteps.push_back("s.Update");
        // Moving the action out first empties once, so it runs in a single Update, and it stays
        // alive in the local while it switches things, this component included.
        if (auto action = std::exchange(once, {})) action();
    }
};

class HierarchyCacheTest : public ::testing::Test {
protected:
    Runtime runtime;

    std::string Frame() {
        gSteps.clear();
        runtime.Frame();
        std::string steps;
        for (const std::string& step : gSteps) steps += (steps.empty() ? "" : " ") + step;
        return steps;
    }
};

TEST_F(HierarchyCacheTest, ActivityInTheHierarchyFollowsActivationAndReparenting) {
    // Each change is made on a fresh tree, Root over Parent over Child, with Other beside it and
    // all four active; the two flags are what Parent and Child must then report.
    struct Case {
        const char* what;
        std::function<void(SceneObject& root, SceneObject& parent, SceneObject& child, SceneObject& other)> change;
        bool parentActive, childActive;
    };
    const Case cases[] = {
        {"the root deactivated", [](auto& root, auto&, auto&, auto&) { root.SetActive(false); }, false, false},
        {"the root deactivated and activated again",
         [](auto& root, auto&, auto&, auto&) {
             root.SetActive(false);
             root.SetActive(true);
         },
         true, true},
        {"the child itself off stays off when its parent comes back",
         [](auto&, auto& parent, auto& child, auto&) {
             // Child's own switch goes off first. Parent's round trip must bring back only what
             // was off because of Parent.
             child.SetActive(false);
             parent.SetActive(false);
             parent.SetActive(true);
         },
         true, false},
        {"the child moved under an inactive object", [](auto&, auto&, auto& child, auto& other) {
             other.SetActive(false);
             child.SetParent(&other);
         }, true, false},
        {"the child moved out of an inactive object to the scene's root",
         [](auto&, auto& parent, auto& child, auto&) {
             parent.SetActive(false);
             // Child was never switched off itself; away from Parent nothing holds it inactive,
             // while Parent stays off.
             child.SetParent(nullptr);
         },
         false, true},
        {"the parent moved under an inactive object", [](auto&, auto& parent, auto&, auto& other) {
             other.SetActive(false);
             parent.SetParent(&other);
         }, false, false},
    };
    for (const Case& c : cases) {
        SceneObject& root = runtime.CreateObject("Root");
        SceneObject& parent = root.CreateChild("Parent");
        SceneObject& child = parent.CreateChild("Child");
        SceneObject& other = runtime.CreateObject("Other");
        c.change(root, parent, child, other);
        EXPECT_EQ(parent.ActiveInHierarchy(), c.parentActive) << c.what;
        EXPECT_EQ(child.ActiveInHierarchy(), c.childActive) << c.what;
        Destroy(&root);
        Destroy(&other);
        // Child gets its own call because one case leaves it at the scene's root, where destroying
        // Root and Other would not reach it. The frame then carries the destruction out before the
        // next tree is made.
        Destroy(&child);
        runtime.Frame();
    }
}

TEST_F(HierarchyCacheTest, AChildMadeUnderAnInactiveObjectIsInactive) {
    SceneObject& parent = runtime.CreateObject("Parent");
    parent.SetActive(false);
    SceneObject& child = parent.CreateChild("Child");
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Child gets no call of its own here, so its activity has to follow Parent's.
    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(HierarchyCacheTest, AComponentLookupFollowsComponentsAddedAndDestroyed) {
    SceneObject& object = runtime.CreateObject("Object");
    // A none remembered from this lookup must not hide the Marker added next.
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr) << "looked up, and none found, before it exists";
    Marker& first = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Marker>(), &first);
    EXPECT_EQ(object.GetComponent<OtherMarker>(), nullptr);
    Marker& second = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Marker>(), &first) << "the first of its kind still";
    EXPECT_EQ(object.GetComponent<Component>(), &first);

    Destroy(&first);
    EXPECT_EQ(object.GetComponent<Marker>(), &first) << "destruction takes effect at the end of the frame";
    runtime.Frame();
    EXPECT_EQ(object.GetComponent<Marker>(), &second);
    Destroy(&second);
    runtime.Frame();
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.GetComponent<Component>(), nullptr);
}

TEST_F(HierarchyCacheTest, EachStepReachesTheComponentsThatHaveItInOrderAfterEveryChange) {
    SceneObject& object = runtime.CreateObject("Object");
    object.AddComponent<Marker>();  // no steps at all
    auto& a = object.AddComponent<Stepper>("a");
    object.AddComponent<LateOnly>();
    auto& b = object.AddComponent<Stepper>("b");
    const auto frame = [this] { return Frame(); };
    // Two walks per frame: the Updates in the order of adding, then the LateUpdates. LateOnly,
    // added between a and b, shows up only in the second.
    const std::string all = "a.Update b.Update a.Late late.Late b.Late";
    EXPECT_EQ(frame(), all);
    EXPECT_EQ(frame(), all) << "once the steps a component lacks are known";

    a.spawnsOne = true;
    EXPECT_EQ(frame(), all) << "a component made in a step starts on the next frame";
    // a' takes its place after b, by when it was added and not by which component made it.
    EXPECT_EQ(frame(), "a.Update b.Update a'.Update a.Late late.Late b.Late a'.Late");

    b.SetEnabled(false);
    EXPECT_EQ(frame(), "a.Update a'.Update a.Late late.Late a'.Late");
    b.SetEnabled(true);
    EXPECT_EQ(frame(), "a.Update b.Update a'.Update a.Late late.Late b.Late a'.Late");

    Destroy(&a);
    EXPECT_EQ(frame(), "a.Update b.Update a'.Update a.Late late.Late b.Late a'.Late") << "destroyed at the frame's end";
    EXPECT_EQ(frame(), "b.Update a'.Update late.Late b.Late a'.Late");
    object.SetActive(false);
    EXPECT_EQ(frame(), "");
    object.SetActive(true);
    EXPECT_EQ(frame(), "b.Update a'.Update late.Late b.Late a'.Late");
}

// A step switches others on and off while the walk is on: what it enables
// later in the order is stepped in this same walk, what it disables is not,
// and what it enables earlier waits for the next walk.
TEST_F(HierarchyCacheTest, AStepSeesWhatAnEarlierStepSwitchedInTheSameWalk) {
    SceneObject& object = runtime.CreateObject("Object");
    SceneObject& other = runtime.CreateObject("Other");
    auto& w = object.AddComponent<Stepper>("w");
    auto& s = object.AddComponent<Switcher>();
    auto& y = object.AddComponent<Stepper>("y");
    auto& z = other.AddComponent<Stepper>("z");
    // Components go in the order they were added on each object, and Other's follow Object's. A
    // Switcher has no LateUpdate, so s is missing from the second half.
    EXPECT_EQ(Frame(), "w.Update s.Update y.Update z.Update w.Late y.Late z.Late");
    w.SetEnabled(false);
    other.SetActive(false);
    EXPECT_EQ(Frame(), "s.Update y.Update y.Late");

    // Runs in the middle of the Update walk. y and z lie ahead of s, so y drops out and z joins; w
    // lies behind and misses this Update, yet the LateUpdate walk has not begun, so w.Late still
    // comes.
    s.once = [&] {
        y.SetEnabled(false);
        other.SetActive(true);
        w.SetEnabled(true);
    };
    EXPECT_EQ(Frame(), "s.Update z.Update w.Late z.Late");
    EXPECT_EQ(Frame(), "w.Update s.Update z.Update w.Late z.Late");

    // s switches itself off inside its own step, which still runs to its end and is recorded; from
    // the next frame it is gone.
    s.once = [&] {
        s.SetEnabled(false);
        y.SetEnabled(true);
        z.SetEnabled(false);
    };
    EXPECT_EQ(Frame(), "w.Update s.Update y.Update w.Late y.Late");
    EXPECT_EQ(Frame(), "w.Update y.Update w.Late y.Late");
}

// Destruction waits for the frame's end; until then the object's activity
// still decides whether its components are stepped.
TEST_F(HierarchyCacheTest, AnObjectDestroyedThisFrameIsSteppedWhileActiveUntilItGoes) {
    SceneObject& object = runtime.CreateObject("Object");
    SceneObject& shown = runtime.CreateObject("Shown");
    SceneObject& hidden = runtime.CreateObject("Hidden");
    auto& s = object.AddComponent<Switcher>();
    shown.AddComponent<Stepper>("y");
    hidden.AddComponent<Stepper>("z");
    EXPECT_EQ(Frame(), "s.Update y.Update z.Update y.Late z.Late");
    hidden.SetActive(false);
    // Both objects get a Destroy and the opposite of their present activity. Shown loses its steps
    // for the rest of the frame although it still exists; Hidden gains an Update and a LateUpdate
    // before it goes. Object was created first, so s acts before y and z are reached.
    s.once = [&] {
        Destroy(&shown);
        shown.SetActive(false);
        Destroy(&hidden);
        hidden.SetActive(true);
    };
    EXPECT_EQ(Frame(), "s.Update z.Update z.Late");
    EXPECT_EQ(Frame(), "s.Update");
}

}  // namespace
