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
//     6     300..360  380..420  440..   (the direction stops growing at 450)
//     9     300..360  380..440  460..
//    12     300..380  400..     none
//    18     320..400  420..     none
// with a sideways tolerance of the release of about +-15 to +-70 px at the
// bands' centres. Narrow, and the back lane only for quick flicks: the rise
// grows with the square of the launch speed, so the three lane heights fall
// within about 180 px of length. A strong drag (about 6, with gravity scale 4
// and force 630) makes the rise nearer linear and widens every band to about
// 100 px; the built-in player's planner and the scripted journeys do not
// follow that tuning yet.
constexpr float Mass = 3.0f;
constexpr float GravityScale = 3.0f;
constexpr float Drag = 0.0f;
constexpr float Force = 199.0f;
// A ring this slow for this long has come to rest: a miss is shown then, well
// within 0.3 s of it stopping, instead of after the fall's 2 s timeout.
constexpr float RestSpeed = 0.3f;          // world units a second
constexpr float RestAngularSpeed = 20.0f;  // degrees a second
constexpr float RestSeconds = 0.15f;

// The ring's picture is 2.0 x 0.88 units around its centre (the object's
// origin); the band is 0.25 units wide at the left and right ends.
constexpr Engine::Vector2 SideSize{0.25f, 0.2f};
constexpr float SideCentreX = 0.875f;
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
