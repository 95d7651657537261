#pragma once

namespace MainGame {

// The layout of the prize field: MainGameManager exposes these as its own
// public constants, and the lanes and prizes read them from here so they do
// not depend on the controller.
struct MainGameConstants {
    // Prizes per lane.
    static constexpr int PrizeCreateNum = 5;
    // World units between neighbouring prizes.
    static constexpr float PrizeMargin = 2.8f;
    // A prize is only created strictly between these world x values.
    static constexpr float WorldLeftStartPos = -8.4f;
    static constexpr float WorldRightEndPos = 8.4f;
    // A moving prize jumps to the other side here: past the widest view
    // (x -7.2..7.2 on a 3:4 tablet) by more than half a prize, so the jump is
    // never seen. The row of five prizes keeps its spacing, with one slot of
    // the six that fit across the jump empty.
    static constexpr float PrizeWrapBound = WorldRightEndPos;
};

}  // namespace MainGame
