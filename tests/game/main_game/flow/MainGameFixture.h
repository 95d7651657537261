#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "game/data/master/GameStageLevelMaster.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/main_game/LaneManager.h"
#include "game/main_game/Life.h"
#include "game/main_game/MainGameManager.h"
#include "game/main_game/Ring.h"
#include "game/scenes/FieldLayout.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"
#include "game/shell/Score.h"

namespace FlowTest {

using GameTest::kBackLane;
using GameTest::kFallShort;
using GameTest::kFrontLane;
using GameTest::kMiddleLane;
using GameTest::Swipe;
using GameTest::Throw;

// The real game, booted headless on the reference screen with a fresh record
// and straight into the main game, over the game's assets with some data
// tables replaced. Throws go through scripted input, as the app feeds it.
class MainGameFixture : public GameTest::GameFixture {
protected:
    using Tables = std::map<std::string, std::string>;  // "Data/X" -> JSON text

    // Boots a new engine with `tables` in place of the shipped ones and waits
    // for the main game's first frame. `beforeBoot` may prepare the stored record.
    void Boot(const Tables& tables = {}, const std::function<void()>& beforeBoot = {}) {
        RestartEngine();
        Engine::Assets::ReleaseAll();
        Engine::Assets::SetRoot(MakeAssetRoot(tables));
        if (beforeBoot) beforeBoot();
        BootGame("MainGame");
        RunUntil([] { return Engine::FindObjectOfType<MainGame::MainGameManager>() != nullptr; });
        manager = Engine::FindObjectOfType<MainGame::MainGameManager>();
        ASSERT_NE(manager, nullptr);
        RunFrames(2);  // the controller's start routine has set up the play
        // Listens in on the ring's reports on their way to the controller.
        GetRing().OnThrowEnd = [this, settle = GetRing().OnThrowEnd](MainGame::Ring::ThrowEndType type) {
            reports_.push_back(type);
            frontHalfOrders_.push_back(GetRing().spRingTop->SortingOrder());
            settle(type);
        };
    }

    MainGame::Ring& GetRing() const { return *manager->ring; }
    int ScoreNumber() const { return manager->score->Number(); }
    int RemainNum() const { return manager->life->RemainNum(); }

    struct Outcome {
        MainGame::Ring::ThrowEndType type;
        int settleFrames;    // from the ring's report until the controller has settled the throw
        int frontHalfOrder;  // the ring's front half's sorting order at the report
    };

    // Throws and waits until the controller has settled the throw: the ring
    // waits again or has stopped.
    Outcome ThrowAndSettle(const Throw& t) {
        const std::size_t before = reports_.size();
        Perform(Swipe(t));
        RunUntil([&] { return reports_.size() > before; }, 400);
        EXPECT_EQ(reports_.size(), before + 1) << "the throw was not reported once";
        if (reports_.size() <= before) return {MainGame::Ring::ThrowEndType::ForceFailure, -1, -1};
        const int settleFrames = RunUntil([&] { return IsRingSettled(); }, 200);
        return {reports_.back(), settleFrames, frontHalfOrders_.back()};
    }

    bool IsRingSettled() const {
        const MainGame::Ring::State state = GetRing().MyState();
        return state == MainGame::Ring::State::Wait || state == MainGame::Ring::State::Stop;
    }

    // A prize table of one kind of prize only: no bonus and no fake ones.
    static std::string OnlyPrizesOf(int score) {
        return R"({"prizes": [{"score": )" + std::to_string(score) +
               R"(, "spSkin": "Prize/2001_0", "isBonus": false, "isFake": false}], "bonusRatio": 0, "fakeRatio": 0})";
    }

    // Stage actions that leave every prize standing and every lane still, at every level.
    static Tables StillField() {
        Tables tables;
        for (int level = 1; level <= 12; ++level)
            tables["Data/GameStageActionMaster_" + std::to_string(level)] = StageAction(0, false);
        return tables;
    }
    static std::string StageAction(int pendulumProbability, bool isMoveLane) {
        return R"({"prizeMoveSpeed": 0, "prizePendulumProbability": )" + std::to_string(pendulumProbability) +
               R"(, "isSingleReverseMoveDirection": false, "isAllReverseMoveDirection": false,)"
               R"( "isRandomMoveDirection": false, "randomRate": {"x": 0, "y": 0, "z": 0}, "isMoveLane": )" +
               (isMoveLane ? "true" : "false") + "}";
    }
    // The difficulty table from the needScores of levels 2, 3, ... and the bonuses of levels 1, 2, ...;
    // the levels not given are out of reach and pay no bonus.
    static std::string Levels(std::vector<int> needScores, std::vector<int> bonuses) {
        constexpr int kOutOfReach = Data::Master::GameStageLevelMaster::UnreachableNeedScore;
        std::string json = R"({"param": [)";
        for (int level = 1; level <= 12; ++level) {
            const std::size_t i = static_cast<std::size_t>(level - 1);
            const int need = level == 1 ? 0 : (i - 1 < needScores.size() ? needScores[i - 1] : kOutOfReach);
            const int bonus = i < bonuses.size() ? bonuses[i] : 0;
            json += (level > 1 ? ", " : "") + std::string(R"({"needScore": )") + std::to_string(need) +
                    R"(, "bonusScore": )" + std::to_string(bonus) + "}";
        }
        return json + "]}";
    }

    MainGame::MainGameManager* manager = nullptr;

private:
    // The shipped assets, linked, with the given data tables written over them.
    std::filesystem::path MakeAssetRoot(const Tables& tables) const {
        namespace fs = std::filesystem;
        const fs::path shipped = RINGTOSS_ASSETS_DIR;
        const fs::path root = Folder() / "assets";
        fs::remove_all(root);
        fs::remove(Folder() / "config");
        fs::create_directories(root / "Data");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Data") fs::create_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "Data")) {
            const std::string path = "Data/" + entry.path().stem().string();
            if (!tables.contains(path)) fs::create_symlink(entry.path(), root / "Data" / entry.path().filename());
        }
        for (const auto& [path, json] : tables) std::ofstream(root / (path + ".json")) << json;
        // The settings are found beside the asset folder.
        fs::create_symlink(fs::path(RINGTOSS_SOURCE_DIR) / "config", Folder() / "config");
        return root;
    }

    std::vector<MainGame::Ring::ThrowEndType> reports_;
    std::vector<int> frontHalfOrders_;
};

}  // namespace FlowTest
