/*
 * Checks how pointer input turns into down, up and click events on buttons, and how a button's
 * tint follows its state. The fixture puts one button on a canvas; the tests feed it presses,
 * moves and releases and compare the recorded event names, in order, with what they expect. The
 * tint tests also run frames by hand, because a change to a canvas group shows in the tint only
 * once a frame has passed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace Engine;

namespace {

using Heard = std::vector<std::string>;

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() {
        canvas = &AddCanvas("Canvas").Object();
        // Ok spans x 100 to 500 and y 100 to 300, so the usual press at (150, 200) lies well
        // inside it.
        ok = &AddButton(*canvas, "Ok", {100, 100, 400, 200});
    }
    SceneObject* canvas;
    Button* ok;
};

struct DragCase {
    float distance;
    bool clicks;
};

TEST_F(EventSystemTest, AMoveFurtherThanTheThresholdIsADragAndClicksNothing) {
    // The threshold itself still clicks: 40 pixels is a click and 41 a drag. Even at 191 the
    // pointer is over Ok, so the click is lost to the distance and not to leaving the button.
    const DragCase cases[] = {{39, true}, {40, true}, {41, false}};
    for (const DragCase& c : cases) {
        heard.clear();
        Press(ScreenPoint(150, 200));
        Move(ScreenPoint(150 + c.distance, 200));
        Release(ScreenPoint(150 + c.distance, 200));
        const Heard expected = c.clicks ? Heard{"Ok down", "Ok up", "Ok click"} : Heard{"Ok down", "Ok up"};
        EXPECT_EQ(heard, expected) << c.distance << " pixels";
    }
}

TEST_F(EventSystemTest, ADragStaysADragEvenWhenThePointerComesBack) {
    Press(ScreenPoint(150, 200));
    // 60 pixels is past the threshold but still over Ok. The drag has to be remembered, since at
    // the release the distance from the press is zero again.
    Move(ScreenPoint(150, 260));
    Move(ScreenPoint(150, 200));
    Release(ScreenPoint(150, 200));
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedButton) {
    AddButton(*canvas, "Cancel", {100, 400, 400, 200});
    Press(ScreenPoint(150, 200));
    Release(ScreenPoint(150, 430));  // over Cancel, within the threshold
    // The up goes to the button that took the press, and Cancel hears nothing at all.
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up"}));
}

TEST_F(EventSystemTest, APressAndReleaseWithinOneFrameClicks) {
    const Vector2 at = ScreenPoint(150, 200);
    // Both events enter the input state in a single step, so the press must not be lost because
    // the pointer is already up when the frame ends.
    Step([at](InputState& in) {
        in.PointerDown(InputState::kMouseId, at);
        in.PointerUp(InputState::kMouseId, at);
    });
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up", "Ok click"}));
    EXPECT_FALSE(ok->IsPressed());
}

TEST_F(EventSystemTest, ANonInteractableButtonHearsPressesButNeverClicks) {
    // Not being interactable withholds only the click; the button still takes the press and tracks
    // its pressed state.
    ok->SetInteractable(false);
    Press(ScreenPoint(150, 200));
    EXPECT_TRUE(ok->IsPressed());
    Release(ScreenPoint(150, 200));
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up"}));
}

TEST_F(EventSystemTest, ADisabledButtonReceivesNothingAndItsParentButtonTakesThePress) {
    // Inner covers 110 to 160 on both axes of the canvas, so the tap at (130, 130) falls on it and
    // on Ok.
    AddButton(ok->Object(), "Inner", {10, 10, 50, 50}).SetEnabled(false);
    Tap(ScreenPoint(130, 130));
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up", "Ok click"}));
}

TEST_F(EventSystemTest, AButtonDestroyedWhileHeldIsForgotten) {
    Press(ScreenPoint(150, 200));
    Destroy(&ok->Object());
    // The button is gone while the pointer is still down, so neither the move nor the release may
    // be sent to it.
    Move(ScreenPoint(150, 210));
    Release(ScreenPoint(150, 210));
    EXPECT_EQ(heard, (Heard{"Ok down"}));
}

TEST_F(EventSystemTest, TheButtonTintsItsImageWhilePressedAndWhenNotInteractable) {
    const Image* image = ok->Object().GetComponent<Image>();
    Press(ScreenPoint(150, 200));
    EXPECT_EQ(image->StateTint(), ok->GetTints().pressed);
    Release(ScreenPoint(150, 200));
    EXPECT_EQ(image->StateTint(), ok->GetTints().normal);
    canvas->AddComponent<CanvasGroup>().SetInteractable(false);
    runtime.Frame();
    EXPECT_EQ(image->StateTint(), ok->GetTints().disabled);
}

// The button keeps the groups above it between frames: whatever changes them
// shows in its tint on the next frame.
TEST_F(EventSystemTest, TheTintFollowsTheGroupsAboveTheButtonFromTheNextFrame) {
    const Image* image = ok->Object().GetComponent<Image>();
    SceneObject& panel = AddRect(*canvas, "Panel", {0, 0, 1080, 1920});
    auto& locked = panel.AddComponent<CanvasGroup>();
    locked.SetInteractable(false);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool interactable;
    };
    // Filled by the case that adds a group on the button and used by the next one to destroy it,
    // which is why the lambdas capture by reference.
    CanvasGroup* own = nullptr;
    // The cases build on each other and must keep their order. The disabled group, for instance,
    // stays disabled while the button's own group is tested, so only the latter can lock the
    // button.
    const Case cases[] = {
        {"the button moved under a locked group", [&] { ok->Object().SetParent(&panel, false); }, false},
        {"the group unlocked", [&] { locked.SetInteractable(true); }, true},
        {"the group locked again", [&] { locked.SetInteractable(false); }, false},
        {"the group disabled", [&] { locked.SetEnabled(false); }, true},
        {"a locked group added on the button itself",
         [&] {
             own = &ok->Object().AddComponent<CanvasGroup>();
             own->SetInteractable(false);
         },
         false},
        {"that group destroyed (gone at the end of its frame)",
         [&] {
             Destroy(own);
             // The group goes at the end of this frame; the frame run by the loop below is the
             // first one without it.
             runtime.Frame();
         },
         true},
        {"the group above enabled and the button moved out again",
         [&] {
             // The panel's group is still set to not interactable, so the button opens only
             // because it leaves the panel.
             locked.SetEnabled(true);
             ok->Object().SetParent(canvas, false);
         },
         true},
    };
    // Lets the button settle on its first set of groups, so that each case tests a change to them.
    runtime.Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        runtime.Frame();
        EXPECT_EQ(ok->IsInteractable(), c.interactable);
        EXPECT_EQ(image->StateTint(), c.interactable ? ok->GetTints().normal : ok->GetTints().disabled);
    }
}

}  // namespace
