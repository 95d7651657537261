/*
 * Boots the real main game and holds the life count against the row of icons that shows it. A lost
 * life leaves the count at once, while its icon stays for LifeElement::PopSeconds and then goes,
 * so count and row may differ for a moment. Boot has to come before Lives(), which dereferences
 * the manager pointer that Boot sets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "game/main_game/LifeElement.h"
#include "game/main_game/flow/MainGameFixture.h"

namespace {
using namespace FlowTest;
using Engine::LogLevel;

class LifeTest : public MainGameFixture {
protected:
    MainGame::Life& Lives() { return *manager->life; }
    static std::string TopPicture(const Engine::Ref<Engine::SceneObject>& icon) {
        const auto& sprite = icon->GetComponent<LifeElement>()->imgRingTop->GetSprite();
        return sprite ? sprite->path : "";
    }
};

TEST_F(LifeTest, TheGameStartsWithFourRingIconsAndAMissTakesTheOldestFirst) {
    Boot();
    MainGame::Life& life = Lives();
    ASSERT_EQ(life.RemainNum(), 4);
    // Copied, so that the four icons keep their indexes after the row has dropped one. A Ref whose
    // object has been destroyed tests false, and the checks below use that to see the first icon
    // go.
    const std::vector<Engine::Ref<Engine::SceneObject>> icons = life.LifeElements();
    ASSERT_EQ(icons.size(), 4u);
    for (const auto& icon : icons) {
        EXPECT_EQ(icon->Parent(), &life.Object()) << "laid out in the row";
        EXPECT_EQ(TopPicture(icon), "Ring/1_back") << "the ring skin's halves";
    }
    life.Reduce();
    RunFrames(1);
    EXPECT_EQ(life.RemainNum(), 3);
    EXPECT_EQ(life.LifeElements().front(), icons[1]) << "the count loses the oldest icon at once";
    Seconds(LifeElement::PopSeconds / 2);
    ASSERT_TRUE(icons[0]) << "it pops out in its place first";
    EXPECT_GT(icons[0]->GetTransform().LocalScale().x, 1.2f);
    EXPECT_LT(icons[0]->GetComponent<LifeElement>()->imgRingTop->GetColor().a, 1.f);
    Seconds(LifeElement::PopSeconds / 2 + 0.05f);
    EXPECT_FALSE(icons[0]) << "then it is gone";
    EXPECT_TRUE(icons[1] && icons[2] && icons[3]);
    EXPECT_EQ(icons[1]->GetTransform().LocalScale().x, 1.f);
}

TEST_F(LifeTest, LivesStayBetweenZeroAndFourAndSayWhyTheyRefuse) {
    Boot();
    MainGame::Life& life = Lives();
    Engine::LogCapture log;
    life.Add();
    EXPECT_EQ(life.RemainNum(), 4);
    // The message carries the refused count, 4 + 1 = 5; from zero a further Reduce gives 0 - 1 =
    // -1.
    EXPECT_EQ(log.Count(LogLevel::Error, "最大値を超える為、ライフを加算できません:5"), 1);
    for (int i = 0; i < 4; ++i) life.Reduce();
    life.Reduce();
    EXPECT_EQ(life.RemainNum(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "最小値を下回る為、ライフを減算できません:-1"), 1);
    Seconds(LifeElement::PopSeconds + 0.05f);  // the icons have popped out
    EXPECT_TRUE(life.Object().Children().empty());

    life.Initialize(MainGame::MainGameManager::StartLife);  // as a continue does
    RunFrames(1);
    EXPECT_EQ(life.RemainNum(), 4);
    EXPECT_EQ(life.Object().Children().size(), 4u);
    // Still the two refusals from above, so Initialize refilled the row without logging an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(LifeTest, IconsOfARingSkinWithoutPicturesShowTheDefaultRing) {
    // Started before Boot, because the record is loaded and its ring id replaced during the boot.
    Engine::LogCapture log;
    Boot({}, [] {
        PlayerDataManager::Instance().SetRingSkinId(999);
        PlayerDataManager::Instance().Save();
        PlayerDataManager::ResetForTest();
    });
    for (const auto& icon : Lives().LifeElements()) EXPECT_EQ(TopPicture(icon), "Ring/1_back");
    EXPECT_EQ(manager->ring->spRingTop->GetSprite()->path, "Ring/1_back");
    EXPECT_EQ(log.Count(LogLevel::Error, "999"), 1) << "the record's ring, repaired once when loaded";
}

}  // namespace
