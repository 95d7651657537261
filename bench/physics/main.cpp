// Steps the main game's field through the engine's physics components and
// prints the median time of one physics step.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "FieldBehaviours.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr int kSteps = 10000;
constexpr int kLanes = 3;
constexpr int kPrizesPerLane = 5;
constexpr float kPrizeMargin = 2.8f;
// Layers decide who can collide; main switches off the pairs that should not meet.
constexpr int kRingLayer = 8, kLaneLayer = 9, kPrizeLayer = 10;

// Times every step it makes.
class TimedWorld : public Engine::PhysicsWorld {
public:
    std::vector<double> stepMilliseconds;

    // The runtime calls this through the base class, so the steps inside its frames are timed
    // without touching the engine. The sample is stored after the second clock reading and so
    // doesn't count itself.
    void Step(float dt) override {
        const auto start = std::chrono::steady_clock::now();
        PhysicsWorld::Step(dt);
        const auto end = std::chrono::steady_clock::now();
        stepMilliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
};

Engine::BoxCollider2D& AddBox(Engine::SceneObject& object, Engine::Vector2 size, int layer, bool isTrigger) {
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetLayer(layer);
    box.SetIsTrigger(isTrigger);
    return box;
}

void BuildPrize(Engine::SceneObject& lane, int index, float x) {
    Engine::SceneObject& prize = lane.CreateChild("Prize");
    // The 0.8 box has its lower edge at 0.6 - 0.4 = 0.2, flush with the upper edge of the 0.4 high
    // lane. Being a child, the prize also follows its lane's bobbing.
    prize.GetTransform().SetLocalPosition({x, 0.6f});
    prize.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
    // Even prizes slide right and odd ones left, so neighbours move against each other.
    prize.AddComponent<Bench::PrizeSlider>().speed = index % 2 == 0 ? 0.04f : -0.04f;
    AddBox(prize.CreateChild("Collider"), {0.8f, 0.8f}, kPrizeLayer, false);
    Engine::SceneObject& trigger = prize.CreateChild("SuccessTrigger");
    // Of the indices 0 to 14 this marks 3, 7 and 11.
    trigger.SetTag(index % 4 == 3 ? "Fake" : "Untagged");
    AddBox(trigger, {0.4f, 0.4f}, kPrizeLayer, true);
}

void BuildLane(Engine::Runtime& runtime, int index) {
    Engine::SceneObject& lane = runtime.CreateObject("Lane");
    lane.SetTag("Lane");
    // Lanes lie at y = -1, 1 and 3; only the middle one bobs.
    lane.GetTransform().SetPosition({0, -1.f + 2.f * static_cast<float>(index)});
    AddBox(lane, {18, 0.4f}, kLaneLayer, false);
    if (index == 1) lane.AddComponent<Bench::LaneBob>();
    // Places prizes at x = -5.6, -2.8, 0, 2.8 and 5.6. The index runs on across lanes, so lane 1
    // starts with prize 5, which slides left.
    for (int j = 0; j < kPrizesPerLane; ++j)
        BuildPrize(lane, index * kPrizesPerLane + j, -5.6f + kPrizeMargin * static_cast<float>(j));
}

// The thrower returned is a component of the ring object, so the reference is good only while the
// runtime keeps that object.
Bench::RingThrower& BuildRing(Engine::Runtime& runtime) {
    Engine::SceneObject& ring = runtime.CreateObject("Ring");
    ring.GetTransform().SetPosition({0, -4});
    auto& body = ring.AddComponent<Engine::Rigidbody2D>();
    body.SetMass(1);
    auto& thrower = ring.AddComponent<Bench::RingThrower>();
    // Builds one side sensor as a child of the ring, with a solid circle and a component that
    // passes its contacts to the thrower.
    auto side = [&](const char* name, float x) -> Engine::Collider2D& {
        Engine::SceneObject& sensor = ring.CreateChild(name);
        sensor.GetTransform().SetLocalPosition({x, 0});
        auto& circle = sensor.AddComponent<Engine::CircleCollider2D>();
        circle.SetRadius(0.15f);
        circle.SetLayer(kRingLayer);
        sensor.AddComponent<Bench::SideSensor>().ring = &thrower;
        return circle;
    };
    // Set before the first frame, because the thrower's Start switches both sensors off through
    // these pointers.
    thrower.leftSensor = &side("Left", -0.6f);
    thrower.rightSensor = &side("Right", 0.6f);
    Engine::SceneObject& opening = ring.CreateChild("CheckSuccessTrigger");
    AddBox(opening, {1.0f, 0.3f}, kRingLayer, true);
    return thrower;
}

// Takes a copy because nth_element reorders it. The list must not be empty; with an even count the
// upper middle value is returned, so 4 values give the third smallest.
double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}
}  // namespace

int main() {
    Engine::Log::SetEnabled(false);
    Engine::Runtime runtime;
    auto world = std::make_unique<TimedWorld>();
    // Ownership moves to the runtime below, so this reference is kept to reach the samples; it
    // holds as long as the runtime keeps the world.
    TimedWorld& timed = *world;
    runtime.SetPhysics(std::move(world));
    // Lanes meet only the ring; prizes meet only the ring.
    for (int layer : {kLaneLayer, kPrizeLayer}) timed.SetLayerCollision(layer, layer, false);
    timed.SetLayerCollision(kLaneLayer, kPrizeLayer, false);

    for (int lane = 0; lane < kLanes; ++lane) BuildLane(runtime, lane);
    Bench::RingThrower& ring = BuildRing(runtime);

    // One frame may make several steps and pass kSteps; the spare room is meant to avoid a
    // reallocation during the run.
    timed.stepMilliseconds.reserve(kSteps + 8);
    while (static_cast<int>(timed.stepMilliseconds.size()) < kSteps) runtime.Frame();
    // Drops the steps beyond kSteps, so the median covers exactly the number printed.
    timed.stepMilliseconds.resize(kSteps);

    std::printf("physics step: median %.4f ms over %d steps (goal at most 0.05 ms)\n", Median(timed.stepMilliseconds),
                kSteps);
    std::printf("  %d throws, %d landings on a lane, %d side contacts\n", ring.throws, ring.landings,
                ring.sideContacts);
    return 0;
}
