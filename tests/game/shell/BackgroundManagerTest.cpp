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

TEST_F(BackgroundManagerTest, TheBackgroundShowsTheSkinsPictureBehindEverything) {
    BackgroundManager& background = Build();
    ASSERT_TRUE(background.spBase->GetSprite());
    EXPECT_EQ(background.spBase->GetSprite()->path, "Background/1001");
    EXPECT_EQ(background.spBase->SortingOrder(), ManagerTemplates::BackgroundSortingOrder);
    background.ChangeSprite(1004);
    ASSERT_TRUE(background.spBase->GetSprite());
    EXPECT_EQ(background.spBase->GetSprite()->path, "Background/1004");
    EXPECT_FLOAT_EQ(background.spBase->Size().y, 24.f);  // 2400 pixels at 100 per unit
}

TEST_F(BackgroundManagerTest, AnIdWithoutAPictureLeavesTheBackgroundEmpty) {
    BackgroundManager& background = Build();
    Engine::LogCapture log;
    background.ChangeSprite(1999);
    EXPECT_FALSE(background.spBase->GetSprite());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Background/1999"), 1);
}

}  // namespace
