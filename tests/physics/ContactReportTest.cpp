/*
 * Checks when a touch is reported, to whom and with what data, using recorders on both sides of a
 * contact. Most tests build objects, run fixed steps and compare the recorded entries with where
 * the objects ended up. A report marks the start of a touch, so a lasting one counts once, and
 * switching a collider off and on starts another. Tests that destroy something use
 * runtime.Frame(), because destruction is finished there and not in a bare physics step.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

using namespace Engine;
using PhysicsTest::ContactRecorder;

namespace {

class ContactReportTest : public PhysicsTest::PhysicsFixture {
protected:
    // A dynamic unit box dropped from 2 units above the ground.
    SceneObject& DroppedBox() {
        // The box's centre starts at y = 2 and its underside at 1.5, so it falls 1.5 units before
        // touching the ground at 0.
        SceneObject& box = Object("box", {0, 2});
        Body(box);
        box.AddComponent<BoxCollider2D>();
        return box;
    }
};

TEST_F(ContactReportTest, BodyFallingOnAStaticBoxReportsOneContactEntryToEachSide) {
    auto& groundLog = Ground().AddComponent<ContactRecorder>();
    auto& boxLog = DroppedBox().AddComponent<ContactRecorder>();
    // A fall of 1.5 units takes about 0.55 seconds, or 28 steps of 0.02, which leaves over 120
    // steps for settling.
    Steps(150);  // it lands, bounces a little and settles

    // These stop the test on a wrong count, because entry 0 of both lists is read below.
    ASSERT_EQ(boxLog.collisions.size(), 1u);
    ASSERT_EQ(groundLog.collisions.size(), 1u);
    const Collision2D& hit = boxLog.collisions[0];
    EXPECT_EQ(hit.otherObject->Name(), "ground");
    // Each side gets its own view of the hit: collider is the other party's and ownCollider the
    // listener's.
    EXPECT_EQ(hit.collider.Get(), groundLog.Object().GetComponent<Collider2D>());
    EXPECT_EQ(hit.ownCollider.Get(), boxLog.Object().GetComponent<Collider2D>());
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4f);      // from the ground up into the box
    // After falling 1.5 units the speed is about sqrt(2 * 9.81 * 1.5) = 5.4, just above the limit
    // of 5. The velocity is the other side's relative to the listener, so the ground's entry below
    // has the opposite sign.
    EXPECT_GT(hit.relativeVelocity.y, 5);                  // the ground rushes up at the falling box
    EXPECT_NEAR(groundLog.collisions[0].contacts[0].normal.y, -1, 1e-4f);
    EXPECT_LT(groundLog.collisions[0].relativeVelocity.y, -5);
    EXPECT_TRUE(boxLog.triggeredBy.empty());
    EXPECT_NEAR(boxLog.Object().GetTransform().Position().y, 0.5f, 0.02f);  // resting on the ground
}

TEST_F(ContactReportTest, TriggerPassingThroughAnotherReportsOneTriggerEntryEach) {
    SceneObject& gate = Object("gate", {0, 0});
    auto& gateBox = gate.AddComponent<BoxCollider2D>();
    gateBox.SetIsTrigger(true);
    auto& gateLog = gate.AddComponent<ContactRecorder>();
    SceneObject& ball = Object("ball", {0, 2});
    Body(ball);
    ball.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    auto& ballLog = ball.AddComponent<ContactRecorder>();
    Steps(60);

    // Sixty steps are 1.2 seconds, a free fall of about 7 units, from 2 to about -5. A ball held
    // up by the gate would have stayed above 0.
    EXPECT_LT(ball.GetTransform().Position().y, -3);  // triggers stop nothing
    EXPECT_EQ(gateLog.triggeredBy, std::vector<std::string>{"ball"});
    EXPECT_EQ(ballLog.triggeredBy, std::vector<std::string>{"gate"});
    EXPECT_TRUE(gateLog.collisions.empty());
}

// A probe resting inside a static trigger; the trigger is switched off and on
// in each of the ways the game does it.
struct SwitchCase {
    const char* name;
    void (*setOn)(SceneObject& trigger, bool on);
};
// One way flips the collider's own flag, the other the active state of the whole object; the tests
// below expect the same reports from both.
const SwitchCase kSwitches[] = {
    {"collider", [](SceneObject& trigger, bool on) { trigger.GetComponent<Collider2D>()->SetEnabled(on); }},
    {"object", [](SceneObject& trigger, bool on) { trigger.SetActive(on); }},
};

class SwitchedTriggerTest : public ContactReportTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchedTriggerTest, SwitchedOffReportsNothingAndSwitchedOnReportsAgain) {
    SceneObject& trigger = Object("trigger", {0, 0});
    trigger.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    // Switched off before the first step, so no step has seen the trigger on when the probe
    // arrives.
    GetParam().setOn(trigger, false);
    ContactRecorder& probe = Probe({0, 0});
    Steps(5);
    EXPECT_EQ(probe.Reports(), 0);

    GetParam().setOn(trigger, true);
    Steps(5);
    EXPECT_EQ(probe.Reports(), 1);

    GetParam().setOn(trigger, false);
    Steps(5);
    GetParam().setOn(trigger, true);
    Steps(5);
    EXPECT_EQ(probe.Reports(), 2);  // each switching on is a new entry
}

// A static collider switched off is not kept in place (nothing can touch it),
// so one moved meanwhile must touch where it is from the first step it is on.
TEST_P(SwitchedTriggerTest, OneMovedWhileOffTouchesWhereItIsOnceSwitchedOn) {
    SceneObject& trigger = Object("trigger", {0, 0});
    trigger.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    ContactRecorder& probe = Probe({0, 0});
    Steps(5);
    // The first touch must be on record, or the counts below would not tell a new entry from a
    // late one.
    ASSERT_EQ(probe.Reports(), 1);

    GetParam().setOn(trigger, false);
    // The trigger now covers 4.5 to 5.5 in x, while the probe reaches no further than 0.1.
    trigger.GetTransform().SetPosition({5, 0});
    Steps(5);
    GetParam().setOn(trigger, true);
    Steps(5);
    EXPECT_EQ(probe.Reports(), 1);  // away from the probe now

    GetParam().setOn(trigger, false);
    Steps(5);
    trigger.GetTransform().SetPosition({0, 0});
    GetParam().setOn(trigger, true);
    // The move and the switch both happen between two steps, and a single step is allowed, so a
    // position caught up one step late would fail here.
    Steps(1);
    EXPECT_EQ(probe.Reports(), 2);  // back over it
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchedTriggerTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactReportTest, DeactivatedBodyNeitherMovesNorTouchesUntilReactivated) {
    Ground();
    SceneObject& box = DroppedBox();
    box.SetActive(false);
    Steps(60);
    // Compared exactly: while the object is inactive no step may write to its transform, not even
    // a rounding error.
    EXPECT_EQ(box.GetTransform().Position().y, 2);

    box.SetActive(true);
    // The recorder is added before any step runs with the box active, so it can't miss the
    // landing.
    auto& log = box.AddComponent<ContactRecorder>();
    Steps(60);
    EXPECT_EQ(log.collisions.size(), 1u);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(ContactReportTest, ListenerMayDestroyItsObjectOrSwitchCollidersOffDuringAReport) {
    SceneObject& ground = Ground();
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    // The ground switches off its own collider from inside the report, while the step that found
    // the contact is still handing out entries.
    groundLog.onReport = [&] { ground.GetComponent<Collider2D>()->SetEnabled(false); };
    SceneObject& box = DroppedBox();
    auto& first = box.AddComponent<ContactRecorder>();
    first.onReport = [&] { Destroy(&box); };
    int secondHeard = 0;
    // A second listener on the same object as the one that destroys it; the counter lives in the
    // test, so it can be read after the box has gone.
    box.AddComponent<ContactRecorder>().onReport = [&] { ++secondHeard; };
    Ref<SceneObject> boxRef(&box);

    // The frames end as soon as boxRef turns empty, with 120 as the limit should the box survive.
    // After the loop the references box and first must not be used.
    for (int frame = 0; frame < 120 && boxRef; ++frame) runtime.Frame();

    EXPECT_FALSE(boxRef);
    EXPECT_EQ(groundLog.collisions.size(), 1u);
    EXPECT_EQ(secondHeard, 0) << "a destroyed object hears no more of the step";
    runtime.Frame();  // the world steps on without the destroyed body
}

TEST_F(ContactReportTest, DestroyedColliderStopsTouching) {
    SceneObject& ground = Ground();
    Destroy(&ground);
    // Destroy() takes effect in a frame, so one runs before the box is created above the place
    // where the ground was.
    runtime.Frame();
    SceneObject& box = DroppedBox();
    Steps(60);
    EXPECT_LT(box.GetTransform().Position().y, -3);
}

TEST_F(ContactReportTest, CollisionMatrixKeepsTwoLayersApart) {
    constexpr int kRingLayer = 8, kLaneLayer = 9, kPrizeLayer = 10;
    physics->SetLayerCollision(kRingLayer, kLaneLayer, false);
    // Asked with the layers the other way round, since one setting must hold for both orders.
    EXPECT_FALSE(physics->CanLayersCollide(kLaneLayer, kRingLayer));
    EXPECT_TRUE(physics->CanLayersCollide(kRingLayer, kPrizeLayer));

    Ground().GetComponent<Collider2D>()->SetLayer(kLaneLayer);
    SceneObject& box = DroppedBox();
    // The layers are set before the first step, so the two colliders are kept apart from the
    // start.
    box.GetComponent<Collider2D>()->SetLayer(kRingLayer);
    auto& log = box.AddComponent<ContactRecorder>();
    Steps(60);
    EXPECT_TRUE(log.collisions.empty());
    EXPECT_LT(box.GetTransform().Position().y, -3);

    // Joined again, a second box lands.
    physics->SetLayerCollision(kRingLayer, kLaneLayer, true);
    // The first box is already below -3 and clear of the ground, so it can't get in the way of
    // this one.
    SceneObject& second = DroppedBox();
    second.GetComponent<Collider2D>()->SetLayer(kRingLayer);
    Steps(60);
    EXPECT_NEAR(second.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(ContactReportTest, LayersOutsideTheRangeAreRefused) {
    LogCapture log;
    SceneObject& box = DroppedBox();
    auto* collider = box.GetComponent<Collider2D>();
    // Layer 4 is accepted and must survive the two refused values after it; 32 is one past the
    // highest layer and -1 one below the lowest.
    collider->SetLayer(4);
    collider->SetLayer(32);
    collider->SetLayer(-1);
    physics->SetLayerCollision(0, 40, false);
    EXPECT_EQ(collider->Layer(), 4);
    // One error for each refused call: layer 32, layer -1 and the pair with 40.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(physics->CanLayersCollide(0, 31));
}

}  // namespace
