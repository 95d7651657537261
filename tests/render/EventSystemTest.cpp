#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace Engine;

namespace {

using Heard = std::vector<std::string>;

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() {
        canvas = &AddCanvas("Canvas").Object();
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
    Move(ScreenPoint(150, 260));
    Move(ScreenPoint(150, 200));
    Release(ScreenPoint(150, 200));
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedButton) {
    AddButton(*canvas, "Cancel", {100, 400, 400, 200});
    Press(ScreenPoint(150, 200));
    Release(ScreenPoint(150, 430));  // over Cancel, within the threshold
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up"}));
}

TEST_F(EventSystemTest, APressAndReleaseWithinOneFrameClicks) {
    const Vector2 at = ScreenPoint(150, 200);
    Step([at](InputState& in) {
        in.PointerDown(InputState::kMouseId, at);
        in.PointerUp(InputState::kMouseId, at);
    });
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up", "Ok click"}));
    EXPECT_FALSE(ok->IsPressed());
}

TEST_F(EventSystemTest, ANonInteractableButtonHearsPressesButNeverClicks) {
    ok->SetInteractable(false);
    Press(ScreenPoint(150, 200));
    EXPECT_TRUE(ok->IsPressed());
    Release(ScreenPoint(150, 200));
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up"}));
}

TEST_F(EventSystemTest, ADisabledButtonReceivesNothingAndItsParentButtonTakesThePress) {
    AddButton(ok->Object(), "Inner", {10, 10, 50, 50}).SetEnabled(false);
    Tap(ScreenPoint(130, 130));
    EXPECT_EQ(heard, (Heard{"Ok down", "Ok up", "Ok click"}));
}

TEST_F(EventSystemTest, AButtonDestroyedWhileHeldIsForgotten) {
    Press(ScreenPoint(150, 200));
    Destroy(&ok->Object());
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

}  // namespace
