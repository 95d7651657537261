/*
 * Feeds pointer calls straight into an InputState and checks what it reports for the primary
 * pointer. BeginFrame opens a frame and ends the down and up marks of the last one, while a
 * pointer still held carries over. Finger 7 stays primary because it was pressed first, whatever
 * finger 8 does.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace Engine;

TEST(InputStateTest, APressAndReleaseInOneFrameAreBothSeen) {
    InputState input;
    input.BeginFrame();
    input.PointerDown(InputState::kMouseId, {10, 20});
    input.PointerUp(InputState::kMouseId, {12, 22});
    EXPECT_TRUE(input.PrimaryDown());
    EXPECT_TRUE(input.PrimaryUp());
    EXPECT_FALSE(input.PrimaryHeld());
    EXPECT_EQ(input.PrimaryPosition(), (Vector2{12, 22}));
}

TEST(InputStateTest, TheFirstFingerIsPrimaryAndASecondPressOfItCountsOnce) {
    InputState input;
    input.BeginFrame();
    input.PointerDown(7, {1, 1});
    input.PointerDown(7, {1, 1});  // the same finger seen twice (touch and its mouse echo)
    input.PointerDown(8, {50, 50});
    EXPECT_EQ(input.Touches().size(), 2u);
    input.BeginFrame();
    EXPECT_FALSE(input.PrimaryDown());
    input.PointerUp(8, {50, 50});
    EXPECT_FALSE(input.PrimaryUp());  // not the primary finger
    input.PointerMove(7, {3, 4});
    EXPECT_EQ(input.PrimaryPosition(), (Vector2{3, 4}));
    input.PointerUp(7, {3, 4});
    EXPECT_TRUE(input.PrimaryUp());
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputStateTest, ReleaseAllLetsGoOfEveryPointer) {
    InputState input;
    // Pressed before BeginFrame, so the press belongs to an earlier frame than the release.
    input.PointerDown(InputState::kMouseId, {5, 5});
    input.BeginFrame();
    input.ReleaseAll();
    EXPECT_TRUE(input.PrimaryUp());
    EXPECT_FALSE(input.PrimaryHeld());
}
