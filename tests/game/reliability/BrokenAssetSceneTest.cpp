#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/data/master/MasterDataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"

namespace fs = std::filesystem;

namespace {

enum class Fault { Missing, NotJson, WrongShape };

struct BrokenTable {
    const char* name;  // under Data/
    Fault fault;
};

// The scenes that load the data tables, and the tutorial, which shares the field.
const char* const kScenes[] = {"MainGame", "Title", "Skin", "Tutorial"};
constexpr int kFramesPerScene = 240;

// An asset folder like the game's, except for one broken data table.
class BrokenAssets {
public:
    BrokenAssets(const fs::path& root, const BrokenTable& table) : root_(root) {
        const fs::path shipped = RINGTOSS_ASSETS_DIR;
        fs::create_directories(root_ / "Data");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Data") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "Data"))
            if (entry.path().stem() != table.name) fs::create_symlink(entry.path(), root_ / "Data" / entry.path().filename());
        const fs::path broken = root_ / "Data" / (std::string(table.name) + ".json");
        if (table.fault == Fault::NotJson) std::ofstream(broken) << "{\"param\": [ {\"needScore\": 10, ";
        if (table.fault == Fault::WrongShape) std::ofstream(broken) << "[\"a table\", 42, null]";
    }

private:
    fs::path root_;
};

class BrokenAssetSceneTest : public ShellTest::EngineTest {
protected:
    ~BrokenAssetSceneTest() override {
        EmptySceneManager::SetSceneOverride("");
        MasterDataManager::ResetForTest();
        Engine::Assets::ReleaseAll();
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    }

    // Boots into each scene over the broken folder and plays it a while.
    void PlayEveryScene(const fs::path& root) {
        Engine::Assets::ReleaseAll();
        MasterDataManager::ResetForTest();
        Engine::Assets::SetRoot(root);
        RegisterGameScenes(Runtime());
        for (const char* scene : kScenes) {
            EmptySceneManager::SetSceneOverride(scene);
            Runtime().LoadScene("Empty");
            RunUntil([&] { return ActiveSceneName() == scene; });
            ASSERT_EQ(ActiveSceneName(), scene);
            RunFrames(kFramesPerScene);
        }
    }
};

TEST_F(BrokenAssetSceneTest, EveryTableMissingOrMalformedIsALoggedErrorAndNoCrash) {
    std::vector<BrokenTable> tables;
    for (const char* name : {"GameStageLevelMaster", "GameStageActionMaster_1", "LaneMaster_1001", "LoginBonusMaster",
                             "PrizeMaster_2001", "RingMaster", "SkinMaster"})
        for (Fault fault : {Fault::Missing, Fault::NotJson, Fault::WrongShape}) tables.push_back({name, fault});

    int round = 0;
    for (const BrokenTable& table : tables) {
        SCOPED_TRACE(std::string(table.name) + " fault " + std::to_string(static_cast<int>(table.fault)));
        const fs::path root = DataDirectory() / ("assets-" + std::to_string(++round));
        BrokenAssets assets(root, table);
        Engine::Log::ClearErrors();
        PlayEveryScene(root);
        bool isNamed = false;
        for (const auto& error : Engine::Log::Errors()) isNamed = isNamed || error.find(table.name) != std::string::npos;
        EXPECT_TRUE(isNamed) << "no error names the broken table";
    }
}

}  // namespace
