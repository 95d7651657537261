#pragma once
#include <climits>
#include <vector>

#include "app/autoplay/FlightModel.h"

namespace AutoPlay {

// The ring's sides and opening, relative to the ring's origin.
struct RingShape {
    float sideInnerX = 0.75f;  // the inner edges of the side sensors, either way
    float sideBottom = 0.f;
    float sideTop = 0.2f;
};

// One lane as the player sees it: how high its targeting point and its
// landing surface are at rest, and how it bobs.
struct FieldLane {
    int index = 0;
    float restTriggerY = 0;
    float restSurfaceY = 0;
    float offsetNow = 0;  // its bob offset in the frame now showing
    bool isBobbing = false;
};

// A prize worth aiming at: where it stands, how it slides and when its lane
// turns back, and the shape of its solid body around which the ring must fall.
struct FieldTarget {
    int id = 0;
    int laneIndex = 0;
    int score = 0;
    float x = 0;
    float stepSpeed = 0;  // signed displacement per physics step
    // Frames from now at whose start the prize has turned (steps of that
    // frame and after go the other way), as far as its rhythm is known.
    std::vector<int> turnFrames;
    // After this frame it may turn when nobody can tell.
    int unsafeAfterFrame = INT_MAX;
    float bodyHalfWidth = 0.5f;
    float bodyBottom = 0;  // relative to its lane's surface
    float bodyTop = 1.5f;
};

// The bobbing of the lanes: all in step, y = amplitude * sin(speed * t).
struct LaneBob {
    float amplitude = 0.5f;
    float angularSpeed = 2.f;
};

// Everything a throw is planned from, as it stands in the frame now starting.
struct FieldView {
    RingPhysics physics;
    Timeline timeline;
    Engine::Vector2 spawn;
    float reachOffsetY = 0;
    RingShape ring;
    LaneBob bob;
    std::vector<FieldLane> lanes;
    std::vector<FieldTarget> targets;
    float viewportLeft = -5.9f;
    float viewportRight = 5.9f;
    float wrapBound = 7.f;
};

}  // namespace AutoPlay
