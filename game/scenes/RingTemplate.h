#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

// The thrown ring as the editor would set it up: its body, the two halves of
// its picture, the two side sensors, the trigger in its opening and its reach
// point. Shared by the main game and the tutorial.
namespace RingTemplate {

// The throw's feel, measured by bench_feel (and pinned by
// tests/game/main_game/ring/ThrowTuningTest): on a 1080x1920 screen, straight
// up from the ring, the lanes are reached by these swipe lengths (px)
//   frames  front     middle    back
//     6     140..220  240..320  340..   (the direction stops growing at 450)
//     9     140..220  240..340  360..
//    12     140..220  240..340  360..
//    18     160..240  260..360  380..
// with a sideways tolerance of the release of +-40 to +-70 px at the bands'
// centres. The strong drag makes the rise grow nearly in step with the
// launch speed (without it, with its square), so the three lanes, standing
// 2.1, 4.5 and 7.5 units above the ring, take bands in about that ratio, and
// the length of a swipe picks the lane more than its pace. The gravity keeps
// the fall at about 10 units a second, and the longest quick flick launches
// the ring at about 80 units a second, under the physics engine's limit of
// 100 (2 units a step), so that no throw is cut short.
constexpr float Mass = 3.0f;
constexpr float GravityScale = 6.1f;
constexpr float Drag = 6.0f;
constexpr float Force = 800.0f;
// A ring this slow for this long has come to rest: a miss is shown then, well
// within 0.3 s of it stopping, instead of after the fall's 2 s timeout.
constexpr float RestSpeed = 0.3f;          // world units a second
constexpr float RestAngularSpeed = 20.0f;  // degrees a second
constexpr float RestSeconds = 0.15f;
// Further below the lane it falls onto (or the lowest lane, with none armed)
// than a bobbing lane moves, a ring can no longer land: a miss, shown at once.
constexpr float MissDepth = 1.2f;

// The ring's picture is 2.0 x 0.88 units around its centre (the object's
// origin). The sides are the outer 0.15 units of each end: slim, so the
// opening between them (1.7 units) forgives a throw that drifts sideways.
constexpr Engine::Vector2 SideSize{0.15f, 0.2f};
constexpr float SideCentreX = 0.925f;
// The sides' bottoms are level with the centre, so a landed ring lies around
// the foot of the prize standing on the lane's top.
constexpr float SideCentreY = 0.1f;
constexpr Engine::Vector2 OpeningSize{1.2f, 0.3f};
constexpr float SideBounciness = 0.1f;
// The lower half of the picture is the ring's near arc: it stays in front of
// every prize and plank, while the upper half (the far arc) drops behind the
// prizes of the lane the ring falls onto, so a landed ring lies around its prize.
constexpr int RingBottomSortOrder = 21;

Engine::Template Create();

}  // namespace RingTemplate
