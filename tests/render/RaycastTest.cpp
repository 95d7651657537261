/*
 * Checks which object a pointer press reaches when canvases, siblings, canvas groups and
 * transparent images overlap. Most tests tap a point and compare the events the buttons recorded;
 * one asks UiRaycaster directly and looks at the object hit and its receiver. Two questions stay
 * apart throughout: whether something catches the press, and whether the button that takes it may
 * click.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiRaycaster.h"

using namespace Engine;

namespace {

using Heard = std::vector<std::string>;

class RaycastTest : public UiFixture {};

struct GroupCase {
    const char* what;
    bool outerBlocks, outerInteractable, innerBlocks, innerInteractable;
    Heard expected;  // what a tap on the button's place is heard as
};

// A press reaches Button only if both groups block raycasts; one that lets presses through is
// enough to pass them to the canvas below, whatever the other says. A group that blocks but is not
// interactable still catches the press, so Button hears down and up without a click and Below
// hears nothing.
const GroupCase kGroups[] = {
    {"both groups open", true, true, true, true, {"Button down", "Button up", "Button click"}},
    {"the outer group lets presses through", false, true, true, true, {"Below down", "Below up", "Below click"}},
    {"the inner group lets presses through", true, true, false, true, {"Below down", "Below up", "Below click"}},
    {"the outer group is not interactable", true, false, true, true, {"Button down", "Button up"}},
    {"the inner group is not interactable", true, true, true, false, {"Button down", "Button up"}},
    {"an open inner group under a closed outer one", false, false, true, true, {"Below down", "Below up", "Below click"}},
};

TEST_F(RaycastTest, NestedCanvasGroupsDecideWhatAPressReaches) {
    for (const GroupCase& c : kGroups) {
        SceneObject& lower = AddCanvas("Lower", 0).Object();
        // Below fills the screen under the upper canvas, so a press let through is heard and not
        // just missing.
        AddButton(lower, "Below", {0, 0, 1080, 1920});
        SceneObject& upper = AddCanvas("Upper", 1).Object();
        SceneObject& outer = AddRect(upper, "Outer", {0, 0, 1080, 1920});
        auto& outerGroup = outer.AddComponent<CanvasGroup>();
        outerGroup.SetBlocksRaycasts(c.outerBlocks);
        outerGroup.SetInteractable(c.outerInteractable);
        SceneObject& inner = AddRect(outer, "Inner", {0, 0, 1080, 1920});
        auto& innerGroup = inner.AddComponent<CanvasGroup>();
        innerGroup.SetBlocksRaycasts(c.innerBlocks);
        innerGroup.SetInteractable(c.innerInteractable);
        AddButton(inner, "Button", {100, 100, 300, 200});

        heard.clear();
        Tap(ScreenPoint(250, 200));
        EXPECT_EQ(heard, c.expected) << c.what;
        Destroy(&lower);
        Destroy(&upper);
        // Runs the destruction of both canvases, so the next case does not tap through leftovers
        // of this one.
        runtime.Frame();
    }
}

TEST_F(RaycastTest, ABlockingPopupCatchesEveryPressOverItsImages) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    AddButton(canvas, "Play", {100, 100, 300, 200});
    SceneObject& popup = AddRect(canvas, "Popup", {0, 0, 1080, 1920});
    auto& group = popup.AddComponent<CanvasGroup>();
    // A later sibling of Play that covers it, so the shade is what the first tap hits. It has no
    // button above it, and nothing is heard.
    auto& shade = AddRect(popup, "Shade", {0, 0, 1080, 1920}).AddComponent<Image>();
    shade.SetAlpha(0);  // transparent, yet it catches

    Tap(ScreenPoint(250, 200));
    EXPECT_TRUE(heard.empty());

    group.SetBlocksRaycasts(false);  // closed: lets input through at once
    Tap(ScreenPoint(250, 200));
    EXPECT_EQ(heard, (Heard{"Play down", "Play up", "Play click"}));
}

TEST_F(RaycastTest, TheTopCanvasAndTheLaterSiblingAreOnTop) {
    // Created first but sorted higher: the cover of a scene change.
    SceneObject& cover = AddCanvas("Cover", 1000).Object();
    auto& coverImage = AddRect(cover, "Cover", {0, 0, 1080, 1920}).AddComponent<Image>();
    coverImage.SetAlpha(0);
    coverImage.SetRaycastTarget(false);
    SceneObject& scene = AddCanvas("Scene", 0).Object();
    AddButton(scene, "First", {100, 100, 300, 200});
    // First spans x 100 to 400 and Second 200 to 500. They overlap at 250, where the later sibling
    // wins, while 150 is over First alone.
    AddButton(scene, "Second", {200, 100, 300, 200});

    auto hit = UiRaycaster::Raycast(ScreenPoint(250, 200));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Second");
    hit = UiRaycaster::Raycast(ScreenPoint(150, 200));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "First");

    // No frame runs before the next raycast, so the query has to see the new flag at once.
    coverImage.SetRaycastTarget(true);  // catching during a fade
    hit = UiRaycaster::Raycast(ScreenPoint(250, 200));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Cover");
    // The cover stops the ray without having a button to hand it to: a hit with no receiver, which
    // still keeps the press from the scene.
    EXPECT_EQ(hit->receiver, nullptr);
}

TEST_F(RaycastTest, APressOnAButtonsChildBelongsToTheButton) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    Button& button = AddButton(canvas, "Cell", {100, 100, 300, 300});
    // Thumbnail spans 150 to 350 on both axes, so the tap lands on its image and is passed up to
    // the button on its parent.
    AddRect(button.Object(), "Thumbnail", {50, 50, 200, 200}).AddComponent<Image>();
    Tap(ScreenPoint(250, 250));
    EXPECT_EQ(heard, (Heard{"Cell down", "Cell up", "Cell click"}));
}

}  // namespace
