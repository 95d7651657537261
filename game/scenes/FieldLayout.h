#pragma once

// The play field's geometry and physics layers, shared by the main game and
// the tutorial scenes (their "editor data"). World units: 100 pixels each on
// the 1080x1920 reference screen, whose view spans x -5.4..5.4, y -9.6..9.6.
namespace FieldLayout {

constexpr float CameraOrthographicSize = 9.6f;

// The ring waits here; the lanes' targeting points stand 2.1, 4.5 and 7.5
// units above it (the tutorial's guide lengths assume these heights). The
// heights' ratios spread the lanes' bands of swipe lengths: the back plank at
// the curtains' tie-backs, the front one low over the ring.
constexpr float RingSpawnX = 0.f;
constexpr float RingSpawnY = -5.5f;

// Lane 0 is in front and lowest, lane 2 at the back and highest. Each lane's
// targeting point (its trigger marker) is the top of its plank, where prizes stand.
constexpr float LaneTopY[3] = {-3.4f, -1.0f, 2.0f};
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
