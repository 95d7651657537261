/*
 * Builds the whole field through the shared fixture and checks what each of the three lanes ends
 * up with: the plank picture that goes with the equipped background, the height at which a ring
 * lands, and the drawing order between the rows of prizes. The background is equipped before
 * BuildField, since the planks are read straight after the build.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"

using namespace FieldTest;
using MainGame::Lane;

class LaneTest : public FieldFixture {};

TEST_F(LaneTest, EachLaneTakesItsPlankFromTheEquippedBackgroundAndKeepsItsSize) {
    PlayerDataManager::Instance().SetBackgroundSkinId(1002);
    BuildField();
    const char* expected[] = {"Lane/1002_low", "Lane/1002_middle", "Lane/1002_high"};
    for (int i = 0; i < 3; ++i) {
        const Engine::SpriteRenderer& plank = *LaneAt(i).MySprite();
        ASSERT_TRUE(plank.GetSprite()) << i;
        EXPECT_EQ(plank.GetSprite()->path, expected[i]);
        EXPECT_EQ(plank.Size(), (Engine::Vector2{LaneField::PlankWidth, LaneField::PlankHeight[i]}));
    }
}

TEST_F(LaneTest, ABackgroundWithoutLanePicturesKeepsThePlanksAsTheyAre) {
    PlayerDataManager::Instance().SetBackgroundSkinId(1999);
    // The capture has to exist before the build, because the missing lane data is logged during
    // it.
    Engine::LogCapture log;
    BuildField();
    EXPECT_TRUE(log.Contains("Data/LaneMaster_1999"));
    EXPECT_FALSE(LaneAt(0).MySprite()->GetSprite());
    EXPECT_EQ(Manager().Prizes().size(), 15u);
}

// Where the ring lands and what it aims at: the plank's top edge, which is
// FieldLayout's lane height; plank L is drawn between the prizes on it and
// those of the lane behind.
TEST_F(LaneTest, ThePlankTopIsTheLaneHeightForLandingAndTargeting) {
    BuildField();
    for (int i = 0; i < 3; ++i) {
        Lane& lane = LaneAt(i);
        EXPECT_TRUE(lane.Object().CompareTag("Lane"));
        EXPECT_EQ(lane.Type(), static_cast<Lane::HeightType>(i));
        const auto& box = dynamic_cast<const Engine::BoxCollider2D&>(*lane.MyCollider());
        const float top = lane.GetTransform().Position().y + box.Offset().y + box.Size().y / 2;
        EXPECT_FLOAT_EQ(top, FieldLayout::LaneTopY[i]);
        EXPECT_FLOAT_EQ(lane.TriggerPos().y, FieldLayout::LaneTopY[i]);
        EXPECT_EQ(lane.MyCollider()->Layer(), FieldLayout::LayerLane);
        EXPECT_FALSE(lane.MyCollider()->IsTrigger());
        EXPECT_FLOAT_EQ(lane.GetPrizeEntryPoint().x, FieldLayout::PrizeEntryX);

        const int plankOrder = lane.MySprite()->SortingOrder();
        // Prize orders drop by 2 per lane, which leaves one whole number for the plank between two
        // rows. With prizes at 6 and 4, the plank of lane 0 has to be 5.
        const int ownPrizes = MainGame::Prize::DefaultSpriteOrder - 2 * i;
        EXPECT_LT(plankOrder, ownPrizes);
        EXPECT_GT(plankOrder, ownPrizes - 2);
    }
}
