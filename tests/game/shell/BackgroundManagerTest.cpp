/*
 * Checks that the background component shows a skin id's two pictures, the plain one behind and
 * the `_front` one before the prizes, and leaves both renderers empty for an id without pictures.
 * Each test instantiates the manager template through Build, calls ChangeSprite where it needs
 * another id, and reads the two renderers directly.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/shell/BackgroundManager.h"

namespace {

class BackgroundManagerTest : public ShellTest::EngineTest {
protected:
    BackgroundManager& Build() {
        return *Runtime().Instantiate(ManagerTemplates::Background()).GetComponent<BackgroundManager>();
    }
};

TEST_F(BackgroundManagerTest, TheBackgroundShowsTheSkinsPictureBehindEverythingAndItsPostsOverThePrizes) {
    BackgroundManager& background = Build();
    ASSERT_TRUE(background.spBase->GetSprite() && background.spFront->GetSprite());
    // ChangeSprite has not been called yet: instantiating the template is enough to show 1001.
    EXPECT_EQ(background.spBase->GetSprite()->path, "Background/1001");
    EXPECT_EQ(background.spFront->GetSprite()->path, "Background/1001_front");
    EXPECT_EQ(background.spBase->SortingOrder(), ManagerTemplates::BackgroundSortingOrder);
    EXPECT_EQ(background.spFront->SortingOrder(), ManagerTemplates::BackgroundFrontSortingOrder);
    background.ChangeSprite(1004);
    ASSERT_TRUE(background.spBase->GetSprite() && background.spFront->GetSprite());
    EXPECT_EQ(background.spBase->GetSprite()->path, "Background/1004");
    EXPECT_EQ(background.spFront->GetSprite()->path, "Background/1004_front");
    EXPECT_FLOAT_EQ(background.spBase->Size().y, 24.f);  // 2400 pixels at 100 per unit
    EXPECT_FLOAT_EQ(background.spFront->Size().y, 24.f);
}

TEST_F(BackgroundManagerTest, AnIdWithoutPicturesLeavesTheBackgroundAndItsFrontEmpty) {
    BackgroundManager& background = Build();
    // Made after Build, so the counts below cover ChangeSprite alone.
    Engine::LogCapture log;
    background.ChangeSprite(1999);
    EXPECT_FALSE(background.spBase->GetSprite());
    EXPECT_FALSE(background.spFront->GetSprite());
    // The count matches parts of a line, and "Background/1999" is also the start of
    // "Background/1999_front": two errors, one for each picture, give 2 here and 1 below.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Background/1999"), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Background/1999_front"), 1);
}

}  // namespace
