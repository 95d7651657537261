/*
 * Builds small canvases and checks where their rectangles land on the screen, and that layouts
 * kept between calls do not go stale. A test adds objects under a canvas, has UiTree::CollectAll
 * lay them out, and reads the nodes back through a helper: ScreenRectOf for a pixel rectangle,
 * LaidOut for names in drawing order, LayoutDump for the numbers. Expected rectangles are worked
 * out in canvas units with y up, then turned into pixels with y down. The two table tests collect
 * once before each change, so that something kept exists to go stale, and empty the scene after
 * each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "RenderFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"

using namespace Engine;

namespace {

// Where an object's rectangle lands on the screen, in pixels (y down).
std::optional<Rect> ScreenRectOf(const std::string& name) {
    // The first node of that name wins, so objects looked up here need distinct names. An object
    // that is not laid out, such as an inactive one, gives nullopt.
    for (const UiNode& node : UiTree::CollectAll()) {
        if (node.object->Name() != name) continue;
        const Vector2 a = node.toScreen.Apply({node.rect.x, node.rect.y});
        const Vector2 b = node.toScreen.Apply({node.rect.x + node.rect.width, node.rect.y + node.rect.height});
        // The map turns y over and may turn the rectangle too, so either corner can have the
        // smaller coordinate; min and abs sort that out. Two opposite corners are enough only for
        // turns by multiples of 90 degrees; at 30 degrees this would not be the bounding box.
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    return std::nullopt;
}

// A missing rectangle ends this helper at ASSERT_TRUE, so an empty actual is not read; the calling
// test carries on with its next line. The tolerance is a hundredth of a pixel.
void ExpectRectNear(std::optional<Rect> actual, Rect expected, const std::string& what = "") {
    ASSERT_TRUE(actual) << what;
    EXPECT_NEAR(actual->x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual->y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual->width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual->height, expected.height, 0.01f) << what;
}

// A screen size in pixels and what the canvas should make of it: scale is pixels per canvas unit
// and size is in canvas units, so size times scale gives the screen back.
struct CanvasCase {
    int width, height;
    float scale;
    Vector2 size;
};

// The smaller of width / 1080 and height / 1920 becomes the scale, so the whole reference fits and
// the other side gains units. For 1536 x 2048 the ratios are 1.422 and 1.067; the second is taken,
// and 1536 / 1.067 = 1440 units of width.
TEST(CanvasScaleTest, ExpandsTheReferenceResolutionToTheScreen) {
    const CanvasCase cases[] = {
        {1080, 1920, 1.f, {1080, 1920}},      // the reference itself
        {1080, 2340, 1.f, {1080, 2340}},      // a tall phone: a taller canvas
        {1536, 2048, 2048 / 1920.f, {1440, 1920}},  // a tablet: a wider canvas
        {540, 960, 0.5f, {1080, 1920}},       // the default window
    };
    for (const CanvasCase& c : cases) {
        Screen::SetSize(c.width, c.height);
        // Each case has its own runtime, created after the screen size is set and gone at the end
        // of the pass, so one case's canvas cannot carry over into the next.
        Runtime runtime{RuntimeOptions{true, {}}};
        auto& canvas = runtime.CreateObject("Canvas").AddComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas.Scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas.Size().x, c.size.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas.Size().y, c.size.y, 1e-3f) << c.width << "x" << c.height;
    }
}

class UiLayoutTest : public RenderFixture {
protected:
    // Half the 1080 x 1920 reference on both sides, so a canvas unit is half a pixel unless a test
    // sets another screen size.
    UiLayoutTest() : RenderFixture(540, 960) {}
};

TEST_F(UiLayoutTest, AnchorsPivotAndSizePlaceARectangleInItsParent) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    auto& corner = canvas.CreateChild("Menu").AddComponent<RectTransform>();
    corner.SetAnchor({1, 1});
    corner.SetPivot({1, 1});
    // The anchor is the canvas's top right corner, (1080, 1920), so the pivot lands at (1040,
    // 1880). The pivot is the rectangle's own top right corner, so it spans 840..1040 by
    // 1780..1880 units, and its top is (1920 - 1880) / 2 = 20 pixels down.
    corner.SetAnchoredPosition({-40, -40});
    corner.SetSizeDelta({200, 100});
    // Canvas units are half a pixel on this screen.
    ExpectRectNear(ScreenRectOf("Menu"), {420, 20, 100, 50});

    auto& stretched = canvas.CreateChild("Panel").AddComponent<RectTransform>();
    stretched.SetAnchorMin({0.1f, 0.25f});
    stretched.SetAnchorMax({0.9f, 0.75f});
    // With the anchors apart, the size delta is added to the span between them: 0.8 x 1080 = 864
    // units, less 20, is 844 units or 422 pixels. The 20 comes off evenly, 10 at each side, so the
    // left edge is at 108 + 10 = 118 units, pixel 59.
    stretched.SetSizeDelta({-20, 0});
    ExpectRectNear(ScreenRectOf("Panel"), {59, 240, 422, 480});
}

TEST_F(UiLayoutTest, SafeAreaAnchorsKeepARootInsideTheSafeArea) {
    Screen::SetSize(1125, 2436);
    SceneObject& canvas = AddCanvas("Canvas").Object();
    auto& root = canvas.CreateChild("Root").AddComponent<RectTransform>();
    root.SetStretch();
    // The anchors are set after SetStretch so that they decide the span. Being fractions, they
    // hold whatever the canvas scale is: 132 pixels stay free at the bottom and 2436 - 132 - 2202
    // = 102 at the top.
    root.SetAnchorMin({0, 132.f / 2436});
    root.SetAnchorMax({1, (132.f + 2202) / 2436});
    ExpectRectNear(ScreenRectOf("Root"), {0, 102, 1125, 2202});
}

TEST_F(UiLayoutTest, ScaleTurnsAndOffsetsApplyAboutThePivotAndCarryTheChildren) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    SceneObject& button = AddRect(canvas, "Button", {100, 100, 200, 100});
    button.GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    button.GetComponent<RectTransform>()->SetAnchoredPosition({200, 150});  // centre at (200, 150)
    // The caption fills the button and gets no scale of its own, so finding it on the same pixels
    // as the button shows that the parent's scale reaches it.
    auto& caption = button.CreateChild("Caption").AddComponent<RectTransform>();
    caption.SetStretch();

    button.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    // 300 x 150 canvas units around (200, 150): pixels (25..175, 847.5..922.5).
    ExpectRectNear(ScreenRectOf("Button"), {25, 847.5f, 150, 75});
    ExpectRectNear(ScreenRectOf("Caption"), {25, 847.5f, 150, 75});

    button.GetTransform().SetLocalScale({1, 1, 1});
    // The local position comes on top of the anchored one: the centre goes from (200, 150) to
    // (240, 130), so the left edge is at 140 units, pixel 70, and the top at 180 units, pixel 960
    // - 90 = 870.
    button.GetTransform().SetLocalPosition({40, -20, 0});
    ExpectRectNear(ScreenRectOf("Button"), {70, 870, 100, 50});

    button.GetTransform().SetLocalPosition({});
    // A quarter turn swaps the sides about the centre: 100 x 200 units, spanning 150..250 by
    // 50..250, which is 50 x 100 pixels from (75, 960 - 125). The offset is cleared first because
    // it would shift the result.
    button.GetTransform().SetLocalRotationZ(90);
    ExpectRectNear(ScreenRectOf("Button"), {75, 835, 50, 100});
}

TEST_F(UiLayoutTest, AHorizontalRowFollowsChildrenAddedDestroyedAndDeactivated) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    SceneObject& row = AddRect(canvas, "Lives", {0, 0, 600, 200});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    SceneObject* icons[4];
    // Only the size counts here: the layout group places the icons, whatever position they are
    // given.
    for (int i = 0; i < 4; ++i) icons[i] = &AddRect(row, "Icon" + std::to_string(i), {0, 0, 100, 80});

    // 4 x 100 + 3 x 10 = 430 wide, centred in 600: from 85; 80 high, centred in 200: from 60.
    for (int i = 0; i < 4; ++i)
        ExpectRectNear(ScreenRectOf("Icon" + std::to_string(i)), {(85 + 110.f * i) / 2, (1920 - 140) / 2.f, 50, 40},
                       "icon " + std::to_string(i));

    // No frame runs between these two changes and the checks: a destroyed or deactivated child
    // must leave the row in the very next layout.
    Destroy(icons[0]);
    icons[2]->SetActive(false);
    // Two icons left, 210 wide: from 195.
    ExpectRectNear(ScreenRectOf("Icon1"), {195 / 2.f, 890, 50, 40});
    ExpectRectNear(ScreenRectOf("Icon3"), {305 / 2.f, 890, 50, 40});

    // Three icons take 320 units and start at 140, so the new one, last in the row, is at 140 + 2
    // x 110 = 360.
    AddRect(row, "Icon4", {0, 0, 100, 80});
    ExpectRectNear(ScreenRectOf("Icon4"), {360 / 2.f, 890, 50, 40});
}

TEST_F(UiLayoutTest, AGridFillsRowsOfAFixedColumnCountFromTheTop) {
    Screen::SetSize(1080, 1920);
    SceneObject& canvas = AddCanvas("Canvas").Object();
    SceneObject& list = AddRect(canvas, "List", {40, 100, 1000, 1700});
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({200, 200});
    grid.SetSpacing({20, 30});
    grid.SetColumnCount(4);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    // The cells are added at 10 x 10 and must come out at the grid's 200 x 200. In 4 columns, 26
    // cells leave a last row of two.
    for (int i = 0; i < 26; ++i) AddRect(list, "Cell" + std::to_string(i), {0, 0, 10, 10});

    // 4 x 200 + 3 x 20 = 860 wide, centred in 1000: from x 40 + 70; rows from the list's top (pixel 120).
    struct CellCase { int index; float x, y; };
    // Columns are 220 pixels apart and rows 230. Cell 25 is in row 6, column 1, counting from 0:
    // 110 + 220 = 330 and 120 + 6 x 230 = 1500. The short last row keeps the columns of the full
    // ones and is not centred by itself.
    const CellCase cells[] = {{0, 110, 120}, {3, 770, 120}, {5, 330, 350}, {25, 330, 1500}};
    for (const CellCase& cell : cells)
        ExpectRectNear(ScreenRectOf("Cell" + std::to_string(cell.index)), {cell.x, cell.y, 200, 200},
                       "cell " + std::to_string(cell.index));
}

// The objects every canvas lays out, in drawing order; "*" marks an enabled graphic.
std::string LaidOut() {
    std::string names;
    for (const UiNode& node : UiTree::CollectAll())
        names += (names.empty() ? "" : " ") + node.object->Name() + (node.graphic ? "*" : "");
    return names;
}

// The tree found under a canvas is kept between frames: every change of the
// hierarchy must show in the very next layout.
TEST_F(UiLayoutTest, TheKeptTreeFollowsEveryChangeOfTheHierarchy) {
    struct Objects {
        SceneObject &canvas, &panel, &a, &b, &other;
    };
    struct Case {
        const char* what;
        std::function<void(Objects&)> change;
        const char* expected;
    };
    // In the expected lists a parent comes before its children, siblings follow child order, and
    // one canvas follows another. A child that becomes a canvas leaves its place under Panel and
    // comes after Other.
    const Case cases[] = {
        {"nothing changed", [](Objects&) {}, "Canvas Panel A B* Other"},
        {"a child made", [](Objects& o) { AddRect(o.a, "A1", {0, 0, 10, 10}); }, "Canvas Panel A A1 B* Other"},
        {"a child deactivated", [](Objects& o) { o.b.SetActive(false); }, "Canvas Panel A Other"},
        {"a parent deactivated and activated again",
         [](Objects& o) {
             o.panel.SetActive(false);
             o.panel.SetActive(true);
         },
         "Canvas Panel A B* Other"},
        {"a child destroyed", [](Objects& o) { Destroy(&o.a); }, "Canvas Panel B* Other"},
        {"a child moved to another canvas", [](Objects& o) { o.a.SetParent(&o.other); }, "Canvas Panel B* Other A"},
        {"a child moved out and back, now last",
         [](Objects& o) {
             // Without a parent A is under no canvas; on its return it joins the end of Panel's
             // children, hence B before A.
             o.a.SetParent(nullptr);
             o.a.SetParent(&o.panel);
         },
         "Canvas Panel B* A Other"},
        {"a child made a canvas of its own", [](Objects& o) { o.a.AddComponent<Canvas>(); },
         "Canvas Panel B* Other A"},
        {"a graphic added", [](Objects& o) { o.a.AddComponent<Image>(); }, "Canvas Panel A* B* Other"},
        {"a graphic disabled", [](Objects& o) { o.b.GetComponent<Image>()->SetEnabled(false); },
         "Canvas Panel A B Other"},
        {"a graphic destroyed (at the end of the frame)",
         [this](Objects& o) {
             // A destroyed object is out of the very next layout, but a destroyed component goes
             // only at the end of the frame, so this change runs a frame itself.
             Destroy(o.b.GetComponent<Image>());
             runtime.Frame();
         },
         "Canvas Panel A B Other"},
    };
    for (const Case& c : cases) {
        SceneObject& canvas = AddCanvas("Canvas").Object();
        SceneObject& panel = AddRect(canvas, "Panel", {0, 0, 500, 500});
        SceneObject& a = AddRect(panel, "A", {0, 0, 100, 100});
        SceneObject& b = AddRect(panel, "B", {100, 0, 100, 100});
        b.AddComponent<Image>();
        SceneObject& other = AddCanvas("Other").Object();
        Objects objects{canvas, panel, a, b, other};
        runtime.Frame();
        // This call also builds the tree that the change must then overtake; without it there
        // would be nothing kept to be out of date.
        EXPECT_EQ(LaidOut(), "Canvas Panel A B* Other") << c.what << ", before";
        c.change(objects);
        EXPECT_EQ(LaidOut(), c.expected) << c.what;
        runtime.Frame();
        EXPECT_EQ(LaidOut(), c.expected) << c.what << ", a frame later";
        // The cases share the fixture's runtime, so what this one built must be gone before the
        // next, or its names would turn up in the next expected list.
        for (const auto& root : runtime.ActiveScene()->Roots()) Destroy(root.get());
        runtime.Frame();
        EXPECT_EQ(LaidOut(), "") << c.what << ", all gone";
    }
}

// What every canvas lays out, exactly as worked out (rectangle, map to the
// screen, group), in drawing order.
std::string LayoutDump() {
    std::string dump;
    for (const UiNode& node : UiTree::CollectAll()) {
        const Affine2D& m = node.toScreen;
        // std::to_string prints six decimals, so differences smaller than that do not show when
        // two dumps are compared.
        for (float v : {node.rect.x, node.rect.y, node.rect.width, node.rect.height, m.a, m.b, m.c, m.d, m.tx, m.ty,
                        node.group.alpha, node.canvasScale})
            dump += std::to_string(v) + " ";
        dump += node.object->Name() + (node.group.interactable ? "" : " locked") +
                (node.group.blocksRaycasts ? "" : " see-through") + (node.graphic ? "*" : "") + "\n";
    }
    return dump;
}

// Each object's laid-out node is kept while what it was worked out from stays
// the same: every change of a rectangle, a Transform, a group or the screen
// must show in the very next layout, in it and in everything under it, exactly
// as a layout worked out afresh has it.
TEST_F(UiLayoutTest, TheKeptLayoutFollowsEveryChangeOfWhatItWasWorkedOutFrom) {
    struct Objects {
        SceneObject &panel, &row, &icon, &plain, &label;
    };
    struct Case {
        const char* what;
        std::function<void(Objects&)> change;
    };
    // A case needs no expected numbers, because its result is compared with a fresh layout. Its
    // change must alter the dump, though, or the check that it shows fails.
    const Case cases[] = {
        {"a parent's anchored position", [](Objects& o) { o.panel.GetComponent<RectTransform>()->SetAnchoredPosition({30, 40}); }},
        {"a parent's size, stretching a child", [](Objects& o) { o.panel.GetComponent<RectTransform>()->SetSizeDelta({700, 300}); }},
        {"a pivot", [](Objects& o) { o.label.GetComponent<RectTransform>()->SetPivot({0, 1}); }},
        {"anchors", [](Objects& o) { o.label.GetComponent<RectTransform>()->SetAnchorMax({0.5f, 1}); }},
        {"a stretch", [](Objects& o) { o.icon.GetComponent<RectTransform>()->SetStretch(); }},
        {"a parent's scale", [](Objects& o) { o.panel.GetTransform().SetLocalScale({1.25f, 0.5f, 1}); }},
        {"a turn of an object without a rectangle", [](Objects& o) { o.plain.GetTransform().SetLocalRotationZ(30); }},
        {"an offset of an object without a rectangle", [](Objects& o) { o.plain.GetTransform().SetLocalPosition({5, 7, 0}); }},
        {"a layout's spacing, moving its children", [](Objects& o) { o.row.GetComponent<HorizontalLayoutGroup>()->SetSpacing(40); }},
        {"a child's width in a row, moving the next", [](Objects& o) { o.icon.GetComponent<RectTransform>()->SetSizeDelta({160, 80}); }},
        {"a layout's alignment", [](Objects& o) { o.row.GetComponent<HorizontalLayoutGroup>()->SetChildAlignment(TextAnchor::MiddleCenter); }},
        {"a layout switched on again after a child grew without it",
         [](Objects& o) {
             auto* layout = o.row.GetComponent<HorizontalLayoutGroup>();
             layout->SetEnabled(false);
             // The two dumps in this change are taken for their effect, not their text: they have
             // the nodes worked out with the group off, before and after the icon grows. Switching
             // the group on must then still place Icon2 by the new width.
             LayoutDump();
             o.icon.GetComponent<RectTransform>()->SetSizeDelta({160, 80});
             LayoutDump();
             layout->SetEnabled(true);
         }},
        {"a turn through the world setter", [](Objects& o) { o.plain.GetTransform().SetRotationZ(15); }},
        {"a group's alpha", [](Objects& o) { o.panel.GetComponent<CanvasGroup>()->SetAlpha(0.25f); }},
        {"a group locked", [](Objects& o) { o.panel.GetComponent<CanvasGroup>()->SetInteractable(false); }},
        {"a group let through", [](Objects& o) { o.panel.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"a group disabled", [](Objects& o) { o.panel.GetComponent<CanvasGroup>()->SetEnabled(false); }},
        {"a graphic disabled", [](Objects& o) { o.icon.GetComponent<Image>()->SetEnabled(false); }},
        {"the screen's size", [](Objects&) { Screen::SetSize(1080, 2340); }},
    };
    for (const Case& c : cases) {
        // The last case changes the screen size, and that outlives a case, so it is set anew for
        // each.
        Screen::SetSize(540, 960);
        SceneObject& canvas = AddCanvas("Canvas").Object();
        SceneObject& panel = AddRect(canvas, "Panel", {100, 100, 600, 400});
        panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
        SceneObject& row = AddRect(panel, "Row", {0, 0, 600, 200});
        row.AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
        SceneObject& icon = AddRect(row, "Icon", {0, 0, 100, 80});
        icon.AddComponent<Image>();
        // No case changes Icon2 directly; it is there to be moved when Icon's width or the row's
        // spacing changes.
        AddRect(row, "Icon2", {0, 0, 100, 80});
        // Plain has no rectangle of its own; Label under it shows whether Plain's turn or offset
        // is passed down.
        SceneObject& plain = row.CreateChild("Plain");
        SceneObject& label = AddRect(plain, "Label", {0, 0, 50, 20});
        Objects objects{panel, row, icon, plain, label};
        runtime.Frame();
        const std::string before = LayoutDump();
        EXPECT_EQ(LayoutDump(), before) << c.what << ": nothing changed";
        c.change(objects);
        const std::string kept = LayoutDump();
        // A change without a visible effect would make the comparison with a fresh layout below
        // prove nothing.
        EXPECT_NE(kept, before) << c.what << " shows";
        EXPECT_EQ(LayoutDump(), kept) << c.what << ", kept while nothing changes";
        runtime.Frame();
        EXPECT_EQ(LayoutDump(), kept) << c.what << ", a frame later";
        Create("Afresh");  // a new root: every canvas works its layout out again
        // A node wrongly kept, say a child still at its old place, would differ here. The new root
        // is under no canvas, so it adds no line to the dump itself.
        EXPECT_EQ(kept, LayoutDump()) << c.what;
        for (const auto& root : runtime.ActiveScene()->Roots()) Destroy(root.get());
        runtime.Frame();
    }
}

}  // namespace
