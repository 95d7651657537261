/*
 * Checks the list of the skin scene: which cells a tab shows, how they are marked, and what a tap
 * on a cell does. A tap on an owned skin equips it, and a tap on one not yet owned opens the
 * detail popup. Cells are filled from the player's data when the list is rebuilt, on a change of
 * tab or when the popup closes, so data changed in between stays invisible until then.
 */
#include <gtest/gtest.h>

#include "SkinFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/BackgroundManager.h"

using Engine::LogLevel;
using SkinType = Data::Master::SkinMaster::SkinType;

namespace {

class SkinManagerTest : public SkinTest::SkinSceneTest {
protected:
    // The cast gives null when the button's target is not an Image; that and a missing sprite both
    // yield an empty path.
    std::string ThumbnailPath(ListViewElement& cell) {
        auto* image = dynamic_cast<Engine::Image*>(cell.MyButton()->TargetGraphic());
        return image && image->GetSprite() ? image->GetSprite()->path : "";
    }
    std::string BackgroundPath() {
        Engine::SpriteRenderer* picture = BackgroundManager::Instance()->spBase.Get();
        return picture && picture->GetSprite() ? picture->GetSprite()->path : "";
    }
    // The record as last saved, which can lag behind what Player() holds in memory.
    std::string StoredRecord() { return Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey); }
};

TEST_F(SkinManagerTest, TheRingTabIsSelectedOnEntryWithTheEquippedRingMarked) {
    StoreRecord();
    EnterSkinScene();
    Skin::SkinManager& manager = *Manager();
    EXPECT_EQ(manager.SelectedTabId(), 0);
    EXPECT_EQ(manager.NowSkinType(), SkinType::Ring);
    EXPECT_EQ(ButtonImageColor(Tab(0)), Tab(0).DefaultColor());
    EXPECT_EQ(ButtonImageColor(Tab(1)), Tab(1).disabledColor);
    EXPECT_EQ(ButtonImageColor(Tab(2)), Tab(2).disabledColor);
    // Guards the colour checks: if the two colours were equal, they would pass for a tab in either
    // state.
    EXPECT_NE(Tab(1).disabledColor, Tab(1).DefaultColor());

    EXPECT_EQ(ShownSkinIds(), manager.SkinMaster()->GetSkinIdList(SkinType::Ring));
    EXPECT_EQ(manager.SelectedElement(), &Cell(0));
    EXPECT_TRUE(IsShown(Cell(0).imgSelected));
    // Skin 2 is owned but not equipped; skin 3 is not owned yet.
    EXPECT_FALSE(IsShown(Cell(1).imgSelected));
    EXPECT_EQ(ButtonImageColor(Cell(1)), Cell(1).DefaultColor());
    EXPECT_FALSE(Cell(2).IsActive());
    EXPECT_EQ(ButtonImageColor(Cell(2)), Cell(2).disabledColor);
    EXPECT_NE(Cell(2).disabledColor, Cell(2).DefaultColor());
    EXPECT_EQ(ThumbnailPath(Cell(2)), "Thumbnail/3");
}

// Changing the data behind the list's back shows whether it was rebuilt: without a rebuild, cell 2
// still presents skin 3 as not owned.
TEST_F(SkinManagerTest, ClickingTheSelectedTabDoesNotRebuildTheList) {
    StoreRecord();
    EnterSkinScene();
    Player().MergeNewSkinIds({3});  // only a rebuild shows it

    Tap("typeTabRing");
    EXPECT_FALSE(Cell(2).IsActive());
    EXPECT_FALSE(IsShown(Cell(2).imgNew));

    // Leaving the tab and coming back is a real change of selection, so the list is rebuilt and
    // picks up the merged skin.
    Tap("typeTabBackground");
    EXPECT_EQ(Manager()->SelectedTabId(), 1);
    EXPECT_EQ(ButtonImageColor(Tab(0)), Tab(0).disabledColor);
    EXPECT_EQ(ButtonImageColor(Tab(1)), Tab(1).DefaultColor());
    Tap("typeTabRing");
    EXPECT_TRUE(Cell(2).IsActive());
    EXPECT_TRUE(IsShown(Cell(2).imgNew));
}

TEST_F(SkinManagerTest, AKindShowsItsSkinsInCatalogueOrderUpToTheCellPool) {
    nlohmann::json entries = nlohmann::json::array();
    // Ids run downwards, so a list sorted by id would differ from one in catalogue order. The
    // stored record equips ring 1, which this catalogue lacks, and the list has to appear all the
    // same.
    for (int id = 130; id >= 101; --id) entries.push_back(SkinTest::SkinEntry(id, "Ring", "PlayCount", 0, 1));
    for (int id = 1001; id <= 1010; ++id) entries.push_back(SkinTest::SkinEntry(id, "Background", "PlayCount", 0, id));
    entries.push_back(SkinTest::SkinEntry(2001, "Prize", "PlayCount", 0, 2001));
    UseCatalogue(entries);
    StoreRecord();
    EnterSkinScene();

    std::vector<int> firstRings;
    // 30 rings are defined but only 26 are expected, 130 down to 105; the last four, 104 to 101,
    // find no cell.
    for (int id = 130; id > 104; --id) firstRings.push_back(id);
    EXPECT_EQ(ShownSkinIds(), firstRings);

    Tap("typeTabBackground");
    EXPECT_EQ(ShownSkinIds(), (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}));
    // These cells held rings a moment ago, so the rebuild has to switch off those that the ten
    // backgrounds do not use.
    for (int index = 10; index < Data::Master::SkinMaster::SkinMaxCreatableNum; ++index)
        EXPECT_FALSE(Cell(index).Object().ActiveSelf()) << index;
}

TEST_F(SkinManagerTest, ASkinNotAcquiredOpensThePopupAndEveryCloseRebuildsTheList) {
    StoreRecord();
    EnterSkinScene();
    Engine::LogCapture log;
    TapCell(2);
    EXPECT_TRUE(log.Contains("Click:3"));
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().MySkinId(), 3);
    EXPECT_FALSE(Engine::UiQuery::IsReachable("Cell0"));  // the popup is over the list at once

    ClosePopup();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(ShownSkinIds(), Manager()->SkinMaster()->GetSkinIdList(SkinType::Ring));
    EXPECT_FALSE(Cell(2).IsActive());

    // The second round changes the data while the popup is open. No tab is tapped, so only the
    // rebuild on closing can bring the skin into the list.
    TapCell(2);
    Player().MergeNewSkinIds({3});
    ClosePopup();
    EXPECT_TRUE(Cell(2).IsActive());
    EXPECT_TRUE(IsShown(Cell(2).imgNew));
    // Neither merging a new skin nor closing the popup writes the record.
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
}

// Skin 1 is equipped already, so the tap has to end without a save and leave the selection
// standing.
TEST_F(SkinManagerTest, ClickingTheEquippedSkinChangesAndSavesNothing) {
    StoreRecord();
    EnterSkinScene();
    Engine::LogCapture log;
    TapCell(0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
    EXPECT_TRUE(Cell(0).IsSelected());
    EXPECT_EQ(Player().SelectRingSkinId(), 1);
}

TEST_F(SkinManagerTest, EquippingANewSkinMakesItAcquiredAndSaves) {
    // Skin 3 is owned but was never equipped, which is what the new mark stands for.
    StoreRecord({{"newSkinIds", {3}}});
    EnterSkinScene();
    EXPECT_TRUE(Cell(2).IsNew());
    EXPECT_TRUE(IsShown(Cell(2).imgNew));

    Engine::LogCapture log;
    TapCell(2);
    EXPECT_FALSE(Cell(2).IsNew());
    EXPECT_FALSE(IsShown(Cell(2).imgNew));
    EXPECT_TRUE(Cell(2).IsSelected());
    EXPECT_FALSE(Cell(0).IsSelected());
    EXPECT_FALSE(IsShown(Cell(0).imgSelected));
    EXPECT_EQ(Manager()->SelectedElement(), &Cell(2));
    // The id moves from the new list to the end of the acquired one, so it is never in both.
    EXPECT_EQ(Player().AcquiredSkinIds(), (std::vector<int>{1, 2, 1001, 2001, 3}));
    EXPECT_TRUE(Player().NewSkinIds().empty());
    EXPECT_EQ(Player().SelectRingSkinId(), 3);
    // Moving the id and changing the equipped skin share a single save.
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
    EXPECT_NE(StoredRecord().find("\"selectRingSkinId\":3"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Going to another tab and back refills the cells from the player's data, so the marks checked
    // next are not leftovers of the tap.
    Tap("typeTabPrize");
    Tap("typeTabRing");
    EXPECT_TRUE(Cell(2).IsActive());
    EXPECT_FALSE(Cell(2).IsNew());
    EXPECT_TRUE(Cell(2).IsSelected());
    EXPECT_FALSE(Cell(0).IsSelected());
}

// A new background or prize skin is found from any tab: its kind's tab says so.
TEST_F(SkinManagerTest, EachTabHoldingANewSkinCarriesTheNewMarkUntilTheSkinIsEquipped) {
    // One new background and one new prize, but no ring, so the ring tab is the counterexample.
    StoreRecord({{"newSkinIds", {1002, 2003}}});
    EnterSkinScene();
    EXPECT_FALSE(IsShown(Tab(0).imgNew)) << "no new ring";
    EXPECT_TRUE(IsShown(Tab(1).imgNew));
    EXPECT_TRUE(IsShown(Tab(2).imgNew));

    Tap("typeTabBackground");
    TapCell(1);  // skin 1002
    // The mark may go only because the skin was equipped, so this has to hold before the tab is
    // looked at.
    ASSERT_EQ(Player().SelectBackgroundSkinId(), 1002);
    EXPECT_FALSE(IsShown(Tab(1).imgNew)) << "nothing new left of its kind";
    EXPECT_TRUE(IsShown(Tab(2).imgNew));
}

TEST_F(SkinManagerTest, EquippingABackgroundChangesThePictureAtOnceAPrizeOnlyStoresItsId) {
    // Skins 1002 and 2002 are owned from the start, so tapping them equips them instead of opening
    // the popup.
    StoreRecord({{"acquiredSkinIds", {1, 2, 1001, 1002, 2001, 2002}}});
    EnterSkinScene();
    Tap("typeTabBackground");
    TapCell(1);
    EXPECT_EQ(Player().SelectBackgroundSkinId(), 1002);
    EXPECT_EQ(BackgroundPath(), "Background/1002");

    Tap("typeTabPrize");
    TapCell(1);
    EXPECT_EQ(Player().SelectPrizeSkinId(), 2002);
    // Still the background chosen before: equipping the prize leaves the picture alone.
    EXPECT_EQ(BackgroundPath(), "Background/1002");
    EXPECT_NE(StoredRecord().find("\"selectPrizeSkinId\":2002"), std::string::npos);
}

TEST_F(SkinManagerTest, AnUndefinedKindHasNoEquippedSkin) {
    StoreRecord();
    EnterSkinScene();
    Engine::LogCapture log;
    // The tabs use 0 to 2, so 3 is a value with no kind behind it. The answer is -1, which is no
    // skin's id, along with one logged error.
    EXPECT_EQ(Manager()->FetchPlayerSkinId(static_cast<SkinType>(3)), -1);
    EXPECT_EQ(log.Count(LogLevel::Error, "指定のスキンタイプは定義されていません"), 1);
}

}  // namespace
