/*
 * Checks what UiQuery says about tapping an object by name: which pixel to tap, and whether a tap
 * would reach it. The tests start from a Start button with a closed full-screen popup in front,
 * then open the popup or switch things off to change the answer. The last one also taps for real
 * and compares what the button hears.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiQuery.h"

using namespace Engine;

namespace {

class UiQueryTest : public UiFixture {
public:  // the table of cases arranges the fixture from outside
    // Popup is added after Start and so lies in front of it. Shade, as large as the canvas, stops
    // taps on Start once the popup is open; Close comes after Shade to lie above it.
    UiQueryTest() {
        canvas = &AddCanvas("Canvas").Object();
        start = &AddButton(*canvas, "Start", {100, 100, 400, 200});
        popup = &AddRect(*canvas, "Popup", {0, 0, 1080, 1920});
        group = &popup->AddComponent<CanvasGroup>();
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        AddRect(*popup, "Shade", {0, 0, 1080, 1920}).AddComponent<Image>();
        close = &AddButton(*popup, "Close", {600, 1500, 200, 200});
    }
    void OpenPopup() {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    SceneObject *canvas, *popup;
    Button *start, *close;
    CanvasGroup* group;
};

TEST_F(UiQueryTest, TheTapTargetIsTheCentreOfTheObjectInScreenPixels) {
    const auto centre = UiQuery::FindTapTarget("Start");
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(centre->x, 300);
    // The centre is 100 + 200 / 2 = 200 units up from the bottom, while screen pixels count down
    // from the top.
    EXPECT_FLOAT_EQ(centre->y, 1920 - 200);
    EXPECT_FALSE(UiQuery::FindTapTarget("Nowhere"));
    start->Object().SetActive(false);
    EXPECT_FALSE(UiQuery::FindTapTarget("Start"));
}

TEST_F(UiQueryTest, ATapReachesAButtonOnlyWhenNothingStopsIt) {
    struct Case {
        const char* what;
        std::function<void(UiQueryTest&)> arrange;
        bool startReachable, closeReachable;
    };
    const Case cases[] = {
        {"the popup is closed", [](UiQueryTest&) {}, true, false},
        {"the popup is open", [](UiQueryTest& t) { t.OpenPopup(); }, false, true},
        {"the button is not interactable", [](UiQueryTest& t) { t.start->SetInteractable(false); }, false, false},
        {"its group is not interactable",
         [](UiQueryTest& t) {
             t.OpenPopup();
             // A locked group still blocks: Shade keeps taps from Start while Close no longer
             // takes them, so neither is reachable.
             t.group->SetInteractable(false);
         },
         false, false},
        {"the button's object is inactive", [](UiQueryTest& t) { t.start->Object().SetActive(false); }, false, false},
    };
    for (const Case& c : cases) {
        c.arrange(*this);
        EXPECT_EQ(UiQuery::IsReachable("Start"), c.startReachable) << c.what;
        EXPECT_EQ(UiQuery::IsReachable("Close"), c.closeReachable) << c.what;
        // The cases share one scene, so what they alter is put back here; a new case that touches
        // something else needs its own line.
        start->Object().SetActive(true);
        start->SetInteractable(true);
        group->SetInteractable(true);
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

TEST_F(UiQueryTest, AmongObjectsOfOneNameTheReachableOneIsTheTarget) {
    // Its centre is at x 700 + 200 / 2 = 800 and the first one's at 300, so x alone tells which
    // was picked.
    AddButton(*popup, "Start", {700, 300, 200, 200});  // the popup's own "Start"
    EXPECT_FLOAT_EQ(UiQuery::FindTapTarget("Start")->x, 300);
    OpenPopup();
    EXPECT_FLOAT_EQ(UiQuery::FindTapTarget("Start")->x, 800);
    // And a tap there does what the query promised.
    Tap(*UiQuery::FindTapTarget("Start"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Start down", "Start up", "Start click"}));
}

}  // namespace
