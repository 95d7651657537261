#include <gtest/gtest.h>

#include <string>

#include "MainGameFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/AudioManager.h"

namespace {

using FlowTest::kFallShort;
using FlowTest::kFrontLane;
using FlowTest::Swipe;
using State = MainGame::Ring::State;

class PlaySoundsTest : public FlowTest::MainGameFixture {
protected:
    bool IsSounding(const std::string& effect) {
        const auto clip = Engine::AudioClip::Load("Audio/Se/" + effect);
        return clip && AudioManager::Instance()->SeSource()->IsPlaying(*clip);
    }
    bool IsMusic(const std::string& track) {
        const Engine::AudioSource* music = AudioManager::Instance()->BgmSource();
        return music->IsPlaying() && music->Clip() && music->Clip()->Path() == "Audio/Bgm/" + track;
    }
};

// Each sound at its own moment: the catch before the ring lands, the points
// and the level at the settle; a miss when the ring lands, the life it costs
// at the settle; the end with the last miss.
TEST_F(PlaySoundsTest, EachMomentOfAPlayIsAnsweredByItsOwnSoundWhenItHappens) {
    Tables tables = StillField();
    tables["Data/PrizeMaster_2001"] = OnlyPrizesOf(50);
    tables["Data/GameStageLevelMaster"] = Levels({50}, {});
    Boot(tables, [this] {
        Data::Model::Player player;  // a new record keeps the sound off
        player.isActiveAudio = true;
        StoreRecord(player);
    });
    RunFrames(170);  // past the cross-fade in
    EXPECT_TRUE(IsMusic("main_game"));

    Perform(Swipe(kFrontLane));
    ASSERT_LT(RunUntil([this] { return manager->laneManager->Field().AcquiredPrize() != nullptr; }, 400), 400);
    EXPECT_TRUE(IsSounding("catch"));
    EXPECT_NE(GetRing().MyState(), State::End) << "heard before the ring has landed";
    EXPECT_FALSE(IsSounding("get_point"));
    RunUntil([this] { return IsRingSettled(); });
    EXPECT_TRUE(IsSounding("get_point"));
    EXPECT_TRUE(IsSounding("level_up"));
    EXPECT_EQ(manager->Difficulty(), 2);

    // The front lane's centre prize is gone: the ring lands on an empty lane.
    Perform(Swipe(kFrontLane));
    RunUntil([this] { return GetRing().MyState() == State::End; }, 400);
    EXPECT_TRUE(IsSounding("miss"));
    EXPECT_FALSE(IsSounding("lose_life"));
    RunUntil([this] { return IsRingSettled(); });
    EXPECT_TRUE(IsSounding("lose_life"));
    EXPECT_EQ(RemainNum(), 3);

    for (int life = 2; life >= 0; --life) ThrowAndSettle(kFallShort);
    EXPECT_FALSE(IsSounding("game_end"));
    ThrowAndSettle(kFallShort);
    EXPECT_TRUE(manager->IsGameEnd());
    EXPECT_TRUE(IsSounding("game_end"));
}

}  // namespace
