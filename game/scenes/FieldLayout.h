#pragma once

// The play field's geometry and physics layers, shared by the main game and
// the tutorial scenes (their "editor data"). World units: 100 pixels each on
// the 1080x1920 reference screen, whose view spans x -5.4..5.4, y -9.6..9.6.
namespace FieldLayout {

constexpr float CameraOrthographicSize = 9.6f;

// The ring waits here; the lanes' targeting points stand about 3.2, 5.4 and
// 7.7 units above it (the tutorial's guide lengths assume these heights).
constexpr float RingSpawnX = 0.f;
constexpr float RingSpawnY = -6.4f;

// Lane 0 is in front and lowest, lane 2 at the back and highest. Each lane's
// targeting point (its trigger marker) is the top of its plank, where prizes stand.
constexpr float LaneTopY[3] = {-3.2f, -1.0f, 1.3f};
constexpr float PrizeEntryX = -5.6f;  // prizes at -5.6, -2.8, 0, 2.8, 5.6

// Physics layers. Only the ring's opening meets the prizes' success triggers;
// the ring's sides meet lanes and the prizes' solid colliders; lanes never meet
// prize triggers.
enum Layer : int {
    LayerDefault = 0,
    LayerRingSide = 8,
    LayerRingOpening = 9,
    LayerLane = 10,
    LayerPrizeBody = 11,
    LayerPrizeTrigger = 12,
};

}  // namespace FieldLayout
