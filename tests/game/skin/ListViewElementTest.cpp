/*
 * Checks a list element on its own, without the skin scene: one bare element is used first as a
 * cell and then as a tab, through the two forms of Initialize. Its state is read back from the
 * getters and from the colour of its image.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/ShellFixture.h"
#include "game/skin/ListViewElement.h"

namespace {

// The two colours differ, so the image's colour alone tells which state was applied.
constexpr Engine::Color Tint = Engine::Color::FromRGBA8(10, 20, 30, 200);
constexpr Engine::Color Base = Engine::Color::FromRGBA8(200, 210, 220);

class ListViewElementTest : public ShellTest::EngineTest {
protected:
    // A cell without marks: a button over its image, tinted Base.
    ListViewElement& BareCell() {
        // The image gets its colour before the element joins it, so that Base is there to be taken
        // as the default colour.
        Engine::SceneObject& root = BuildTestScene([](Engine::SceneObject& object) {
            object.AddComponent<Engine::Image>().SetColor(Base);
            object.AddComponent<Engine::Button>();
            object.AddComponent<ListViewElement>().disabledColor = Tint;
        });
        return *root.GetComponent<ListViewElement>();
    }
    static Engine::Color ImageColor(ListViewElement& cell) {
        return cell.Object().GetComponent<Engine::Image>()->GetColor();
    }
};

TEST_F(ListViewElementTest, ACellWithoutMarksStillTracksItsStates) {
    ListViewElement& cell = BareCell();
    EXPECT_EQ(cell.DefaultColor(), Base);
    ListViewElement* clicked = nullptr;
    // The flags are inactive, selected and new, in this order. With no mark images the element has
    // to keep these states itself.
    cell.Initialize(5, nullptr, false, true, true, [&clicked](ListViewElement& element) { clicked = &element; });
    EXPECT_EQ(cell.Id(), 5);
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.IsNew());
    EXPECT_EQ(ImageColor(cell), Tint);

    cell.Activate();
    EXPECT_EQ(ImageColor(cell), Base);
    // Activate changes the colour only; IsActive keeps answering what Initialize stored.
    EXPECT_FALSE(cell.IsActive());
    cell.Deselect();
    cell.HideNew();
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_FALSE(cell.IsNew());

    cell.MyButton()->onClick.Invoke();
    EXPECT_EQ(clicked, &cell);
}

TEST_F(ListViewElementTest, ATabStartsInItsDefaultColourWhateverItStores) {
    ListViewElement& tab = BareCell();
    // Tints the image first, so that finding Base afterwards proves Initialize put the colour
    // back, even though it stores false.
    tab.Deactivate();
    tab.Initialize(2, false, {});
    EXPECT_EQ(tab.Id(), 2);
    EXPECT_FALSE(tab.IsActive());
    EXPECT_EQ(ImageColor(tab), Base);
    tab.MyButton()->onClick.Invoke();  // no callback: nothing happens
}

}  // namespace
