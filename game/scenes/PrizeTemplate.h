#pragma once
#include "engine/scene/Scene.h"

// The prize object that lanes line up: its picture with the bonus sweep, its
// solid collider and success trigger, and the score labels that pop up on a
// success. Lanes place it at their own origin, the middle of the plank's
// face; the prize stands a little higher, on the plank's top face.
namespace PrizeLayout {

// From the prize's origin to where it stands, the bottom of its picture.
constexpr float StandHeight = 0.35f;
// The pictures are 1.6 x 1.8 units, standing on their bottom edge.
constexpr float PictureHeight = 1.8f;
// Much narrower than the ring's opening (1.7 units), so a ring up to 0.65
// units off the prize's centre still drops around it (the picture's edges
// pass behind the ring's far half) and one further off bounces off.
constexpr float BodyWidth = 0.4f;
constexpr float BodyHeight = 1.5f;
// Low at the prize's feet: only a ring that has come down around the
// prize reaches it.
constexpr float TriggerWidth = 0.6f;
constexpr float TriggerHeight = 0.4f;
// The labels pop up over every other world sprite.
constexpr int LabelSortingOrder = 30;
constexpr float ScoreLabelHeight = 1.5f;
// Far enough below the score label that the two never touch while they rise.
constexpr float BonusScoreLabelHeight = 0.6f;
constexpr const char* BonusScorePrefix = "+";

}  // namespace PrizeLayout

Engine::Template PrizeTemplate();
