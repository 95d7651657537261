/*
 * Checks the rule that a manager class has one registered instance, reached through Instance().
 * The tests ask for a manager that is absent, not yet registered or already destroyed, and then
 * create second copies. The first copy to be set up is registered and a later one destroys itself,
 * so the order in which templates and builders create objects decides which one stays.
 * GameController follows the same rule for the whole boot object.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/services/AttributionManager.h"
#include "game/shell/CommonDisplay.h"
#include "game/shell/GameController.h"

using Engine::LogLevel;

namespace {

// Asks for the manager in its own Awake and keeps the answer, so the test can compare it later.
class EarlyReader : public Engine::Component {
public:
    AttributionManager* seen = nullptr;

protected:
    void Awake() override { seen = AttributionManager::Instance(); }
};

class SingletonComponentTest : public ShellTest::EngineTest {};

TEST_F(SingletonComponentTest, InstanceOfAManagerThatDoesNotExistWarnsAndIsNone) {
    Engine::LogCapture log;
    EXPECT_EQ(AttributionManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "AttributionManageris nothing"), 1);
}

// A component built in the same template as the manager, before it, may
// ask for the manager before the manager's creation step registered it.
TEST_F(SingletonComponentTest, InstanceFindsAManagerThatIsNotRegisteredYet) {
    // The reader is added before the manager, which gives it the earlier turn. Swapping the two
    // lines would let the manager register first and leave nothing to test.
    Engine::SceneObject& root = Runtime().Instantiate({"Early", [](Engine::SceneObject& r) {
                                                          r.AddComponent<EarlyReader>();
                                                          r.CreateChild("Manager").AddComponent<AttributionManager>();
                                                      }});
    auto* manager = root.Find("Manager")->GetComponent<AttributionManager>();
    EXPECT_EQ(root.GetComponent<EarlyReader>()->seen, manager);
    EXPECT_FALSE(root.IsDestroyed()) << "the manager found early is the registered one";
    EXPECT_EQ(AttributionManager::Instance(), manager);
}

TEST_F(SingletonComponentTest, AManagerWhoseObjectIsDestroyedCountsAsNone) {
    Engine::SceneObject& manager = Runtime().Instantiate(ManagerTemplates::Attribution());
    ASSERT_NE(AttributionManager::Instance(), nullptr);
    // No frame runs before the lookup below: an object marked as destroyed counts as none at once,
    // even before it is removed.
    Engine::Destroy(&manager);
    // Made after the successful lookup, so the one warning belongs to the lookup that follows.
    Engine::LogCapture log;
    EXPECT_EQ(AttributionManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "is nothing"), 1);
}

// A template placed twice: the second copy destroys itself before its set-up
// (so it never hides a coin display) and the first stays registered.
TEST_F(SingletonComponentTest, ASecondManagerFromATemplateDestroysItsOwnCopy) {
    Engine::SceneObject& boot = BuildTestScene([](Engine::SceneObject& root) {
        // The same template twice: the copies become children in list order, so the first is
        // registered and the second finds it there.
        root.AddComponent<GameController>().managerTemplates = {ManagerTemplates::CoinDisplay(),
                                                                ManagerTemplates::CoinDisplay()};
    });
    // Holds before a frame has run, because a destroyed object stays among the children until
    // then.
    ASSERT_EQ(boot.Children().size(), 3u);  // two displays and the event system
    Engine::SceneObject& first = *boot.Children()[0];
    Engine::SceneObject& second = *boot.Children()[1];
    EXPECT_EQ(CommonDisplay::Instance(), first.GetComponent<CommonDisplay>());
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_FALSE(first.IsDestroyed());
    // The template leaves the coin display active and the set-up hides it. Still active means that
    // the second copy stopped before that step; hidden, below, means that the first went through
    // it.
    EXPECT_TRUE(second.FindInDescendants("CoinDisplay")->ActiveSelf()) << "the copy skipped its set-up";
    EXPECT_FALSE(first.FindInDescendants("CoinDisplay")->ActiveSelf());

    // This frame removes the destroyed copy, leaving the first display and the event system.
    RunFrames(1);
    ASSERT_EQ(boot.Children().size(), 2u);
    EXPECT_EQ(boot.Children()[0].get(), &first);
    EXPECT_EQ(CommonDisplay::Instance(), first.GetComponent<CommonDisplay>());
}

TEST_F(SingletonComponentTest, ASecondBootObjectCreatesNoManagersAndNoEventSystem) {
    Engine::SceneObject& boot = BuildTestScene([](Engine::SceneObject& root) {
        root.AddComponent<GameController>().managerTemplates = {ManagerTemplates::Attribution()};
    });
    // Has a template of its own to show that the second controller gives up before it creates
    // anything.
    Engine::SceneObject& second = Runtime().Instantiate({"SecondController", [](Engine::SceneObject& root) {
                                                             root.AddComponent<GameController>().managerTemplates = {
                                                                 ManagerTemplates::Attribution()};
                                                         }});
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_TRUE(second.Children().empty());
    // The first boot object keeps its one manager and its event system.
    EXPECT_EQ(boot.Children().size(), 2u);
}

}  // namespace
