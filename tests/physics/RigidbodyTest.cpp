/*
 * Checks how a body turns forces, velocities and gravity into motion, and how that motion and the
 * object's transform affect each other. Dynamic bodies write their result back to the transform,
 * while a transform set by hand between steps moves the body. Colliders on child objects belong to
 * the body above them but report to their own object. Expected values are worked out by hand from
 * a step of 0.02 seconds and a gravity of 9.81.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace Engine;
using PhysicsTest::ContactRecorder;

namespace {

using RigidbodyTest = PhysicsTest::PhysicsFixture;

struct ForceCase {
    ForceMode2D mode;
    float gravityScale;
    Vector2 expectedVelocityAfterOneStep;  // mass 2, force (10, 20)
};
// With mass 2 and force (10, 20), Force gives 10 * 0.02 / 2 = 0.1 and 20 * 0.02 / 2 = 0.2. A step
// of gravity takes 0.1962 off y and leaves 0.0038. Impulse leaves the time out: 10 / 2 = 5 and 20
// / 2 = 10.
const ForceCase kForceCases[] = {
    {ForceMode2D::Force, 0, {0.1f, 0.2f}},                  // F * dt / m
    {ForceMode2D::Force, 1, {0.1f, 0.2f - 9.81f * 0.02f}},  // and one step of gravity
    {ForceMode2D::Impulse, 0, {5, 10}},                     // F / m
};

class ForceTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, VelocityAfterOneStepAndTheForceIsNotAppliedAgain) {
    SceneObject& ring = Object("ring", {0, 0});
    auto& body = Body(ring);
    ring.AddComponent<CircleCollider2D>();
    body.SetMass(2);
    body.SetGravityScale(GetParam().gravityScale);
    body.AddForce({10, 20}, GetParam().mode);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, GetParam().expectedVelocityAfterOneStep.x, 1e-5f);
    EXPECT_NEAR(body.Velocity().y, GetParam().expectedVelocityAfterOneStep.y, 1e-5f);

    // Gravity does not act on x, so x shows whether the force was cleared after its step; a force
    // applied twice would turn 0.1 into 0.2.
    const float xAfterOne = body.Velocity().x;
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, xAfterOne, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceTest, ::testing::ValuesIn(kForceCases));

TEST_F(RigidbodyTest, ForceAddedWhileSimulationIsOffActsOnceItIsTurnedOnFirst) {
    SceneObject& ring = Object("ring", {0, 0});
    auto& body = Body(ring);
    body.SetGravityScale(0);
    body.SetSimulated(false);
    // Steps pass with the simulation off, so turning it on really is a change, and the force must
    // not be lost when it comes straight after.
    Steps(3);
    body.SetSimulated(true);  // as a throw does: simulation on, then the force
    body.AddForce({0, 50});
    Steps(1);
    // The expected value is F * dt with no division, which holds for a body of mass 1.
    EXPECT_NEAR(body.Velocity().y, 50 * 0.02f, 1e-5f);
}

TEST_F(RigidbodyTest, SimulationOffNeitherMovesNorTouchesAndOnAgainFalls) {
    Ground();
    SceneObject& ring = Object("ring", {0, 0.3f});  // overlapping the ground
    auto& body = Body(ring);
    ring.AddComponent<CircleCollider2D>();
    auto& log = ring.AddComponent<ContactRecorder>();
    body.SetSimulated(false);
    Steps(30);
    // Exact, because a body that is not simulated must leave the transform alone, even while it
    // overlaps the ground.
    EXPECT_EQ(ring.GetTransform().Position().y, 0.3f);
    EXPECT_EQ(log.Reports(), 0);

    // Lifted clear of the ground first, so the one collision counted below comes from the fall and
    // not from the old overlap.
    ring.GetTransform().SetPosition({0, 3});
    body.SetSimulated(true);
    Steps(90);
    EXPECT_EQ(log.collisions.size(), 1u);
    EXPECT_NEAR(ring.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, SimulatedBodyWritesPositionAndRotationBackToItsObject) {
    SceneObject& ring = Object("ring", {1, 2, 5});
    auto& body = Body(ring);
    ring.AddComponent<BoxCollider2D>();
    body.SetGravityScale(0);
    // Any drag would slow the spin, and one second at 90 degrees a second would then end short of
    // 90 degrees.
    body.SetAngularDrag(0);
    body.SetVelocity({3, 0});
    body.SetAngularVelocity(90);
    Steps(50);  // one second
    const Transform& transform = ring.GetTransform();
    // From x = 1 at 3 units a second for one second gives 4.
    EXPECT_NEAR(transform.Position().x, 4, 1e-3f);
    EXPECT_NEAR(transform.Position().y, 2, 1e-4f);
    EXPECT_EQ(transform.Position().z, 5);  // depth is the object's own
    EXPECT_NEAR(transform.RotationZ(), 90, 0.01f);
    EXPECT_NEAR(body.AngularVelocity(), 90, 1e-3f);
}

TEST_F(RigidbodyTest, MovingAFallingBodyByItsTransformPutsItThere) {
    SceneObject& ring = Object("ring", {0, 10});
    auto& body = Body(ring);
    ring.AddComponent<CircleCollider2D>();
    Steps(100);
    // Makes sure the ring has really fallen and gathered speed, or the reset below would prove
    // nothing.
    ASSERT_LT(ring.GetTransform().Position().y, 0);

    // The ring's reset: back to the spawn point, upright, still, switched off.
    ring.GetTransform().SetPosition({0, 10});
    ring.GetTransform().SetRotationZ(0);
    body.SetSimulated(false);
    // Set while the simulation is off, and it must still hold when it is turned on again. After
    // two seconds of falling the speed is near 19.6, which would move the ring about 0.39 in the
    // one step that is measured.
    body.SetVelocity({0, 0});
    Steps(1);
    body.SetSimulated(true);
    Steps(1);
    // One step from rest: gravity gives a speed of 0.1962, which over 0.02 seconds moves the ring
    // down by 0.0039.
    EXPECT_NEAR(ring.GetTransform().Position().y, 10 - 9.81f * 0.02f * 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicChildMovedByItsTransformCarriesItsColliders) {
    // A lane with a prize on it, the prize's trigger on a child of the prize.
    SceneObject& lane = Object("lane", {0, 0});
    SceneObject& prize = lane.CreateChild("prize");
    prize.GetTransform().SetLocalPosition({2, 0});
    SceneObject& trigger = prize.CreateChild("successTrigger");
    trigger.GetTransform().SetLocalPosition({0, 1});
    auto& box = trigger.AddComponent<BoxCollider2D>();  // before the body: it must move onto it
    box.SetIsTrigger(true);
    box.SetSize({0.5f, 0.5f});
    auto& prizeBody = Body(prize, RigidbodyType2D::Kinematic);
    // The collider was made before there was a body, so adding one to the parent must also claim
    // the colliders already on its children.
    EXPECT_EQ(box.AttachedRigidbody(), &prizeBody);

    // The trigger is centred on (2, 1) and reaches 2.25 in x, well short of the probe at 5.
    ContactRecorder& probe = Probe({5, 1});
    Steps(3);
    EXPECT_EQ(probe.Reports(), 0);

    // The body's own object is not touched here, just its parent; the trigger moves to x = 3.
    lane.GetTransform().SetPosition({1, 0});  // the lane bobs the prize along
    Steps(1);
    // With the lane at 1, a local x of 4 puts the prize at 5 and its trigger at (5, 1), right on
    // the probe.
    prize.GetTransform().SetLocalPosition({4, 0});  // the prize slides on the lane
    Steps(3);
    // The name is that of the child with the collider, not of the prize that has the body.
    EXPECT_EQ(probe.triggeredBy, std::vector<std::string>{"successTrigger"});
    EXPECT_EQ(prize.GetTransform().Position().x, 5);  // a kinematic body does not fight its transform
}

TEST_F(RigidbodyTest, ChildCollidersRideTheBodyAndReportToTheirOwnObject) {
    Ground();
    SceneObject& ring = Object("ring", {0, 2});
    Body(ring);
    SceneObject& left = ring.CreateChild("left");
    left.GetTransform().SetLocalPosition({-1, 0});
    left.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    auto& leftLog = left.AddComponent<ContactRecorder>();
    SceneObject& right = ring.CreateChild("right");
    right.GetTransform().SetLocalPosition({1, 0});
    right.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    auto& rightLog = right.AddComponent<ContactRecorder>();
    // The ring has the body but no collider of its own, so its recorder must stay empty while both
    // children get their entry.
    auto& ringLog = ring.AddComponent<ContactRecorder>();
    Steps(100);

    EXPECT_EQ(leftLog.collisions.size(), 1u);
    EXPECT_EQ(rightLog.collisions.size(), 1u);
    EXPECT_EQ(ringLog.Reports(), 0);
    // The two circles hang level with the ring's centre, so the ring rests at their radius, 0.25.
    EXPECT_NEAR(ring.GetTransform().Position().y, 0.25f, 0.02f);
    // A ring that had tipped or drifted sideways would have moved the left circle away from -1.
    EXPECT_NEAR(left.GetTransform().Position().x, -1, 0.02f);
}

TEST_F(RigidbodyTest, DestroyedBodyLeavesItsSurvivingCollidersStaticWhereTheyAre) {
    SceneObject& ring = Object("ring", {0, 0});
    auto& body = Body(ring);
    // Keeps the ring at the origin during the frame below, so the place where the sensor is left
    // is known.
    body.SetGravityScale(0);
    SceneObject& sensor = ring.CreateChild("sensor");
    auto& circle = sensor.AddComponent<CircleCollider2D>();
    circle.SetIsTrigger(true);
    // Destroys the component alone; the ring, its child and the child's collider live on.
    Destroy(&body);
    runtime.Frame();
    EXPECT_EQ(circle.AttachedRigidbody(), nullptr);
    ContactRecorder& probe = Probe({0, 0});
    Steps(3);
    EXPECT_EQ(probe.triggeredBy, std::vector<std::string>{"sensor"});
}

}  // namespace
