/*
 * Boots the game's scenes over an asset folder in which one data table is missing or malformed,
 * and checks that the log names that table. BrokenAssets builds the folder, PlayScenes starts each
 * scene that uses the table as a first run, and the test reads the errors gathered over all of
 * them. Cached assets and managers are dropped before each boot, since a table kept from an
 * earlier one would hide the fault.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "game/data/master/MasterDataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/EmptySceneManager.h"

namespace fs = std::filesystem;

namespace {

// Missing leaves no file at all, NotJson is text that breaks off in the middle, and WrongShape is
// valid JSON whose top level is an array of mixed values.
enum class Fault { Missing, NotJson, WrongShape };

struct BrokenTable {
    const char* name;  // under Data/
    Fault fault;
};

// Each table with the scenes that load it.
struct TableUse {
    const char* name;
    std::vector<std::string> scenes;
};

// Each name must be a file name under Data without its extension, and the scenes must really load
// it; otherwise no error names the table and the test fails.
const TableUse kTableUses[] = {
    {"GameStageLevelMaster", {"MainGame"}},
    {"GameStageActionMaster_1", {"MainGame"}},
    {"LaneMaster_1001", {"MainGame", "Tutorial"}},
    {"LoginBonusMaster", {"Title"}},
    {"PrizeMaster_2001", {"MainGame", "Tutorial"}},
    {"RingMaster", {"MainGame", "Tutorial"}},
    {"SkinMaster", {"MainGame", "Title", "Skin"}},
};

// The swipe runs from frame 40 to 46, which leaves 104 frames for the throw to play out.
constexpr int kFramesPerScene = 150;
constexpr int kSwipeStartFrame = 40;

// An asset folder like the game's, except for one broken data table.
class BrokenAssets {
public:
    // Everything outside Data is linked whole, but Data is a real folder with a link for each
    // file. If Data were a link too, the broken table would be written into the shipped assets.
    BrokenAssets(const fs::path& root, const BrokenTable& table) : root_(root) {
        const fs::path shipped = RINGTOSS_ASSETS_DIR;
        fs::create_directories(root_ / "Data");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Data") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        // The table's own link is left out, since writing through it below would overwrite the
        // shipped file.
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
    // Boots a first run into each scene over the broken folder and plays it a
    // while, with one upward swipe from the bottom, where the ring waits.
    void PlayScenes(const fs::path& root, const std::vector<std::string>& scenes) {
        for (const std::string& scene : scenes) {
            Engine::Assets::ReleaseAll();
            Engine::Assets::SetRoot(root);
            MasterDataManager::ResetForTest();
            PlayerDataManager::ResetForTest();
            // With the saved record gone as well, the manager has no earlier progress to read.
            Engine::Prefs::DeleteKey(PlayerDataManager::PlayerDataKey);
            BootGame(scene);
            RunUntil([&] { return ActiveSceneName() == scene; });
            // A failed assertion leaves only this helper; the test then goes on to its own check
            // of the errors.
            ASSERT_EQ(ActiveSceneName(), scene);
            // Frames are counted from the moment the scene is active, so the swipe comes equally
            // late however long the boot took.
            const std::int64_t start = Runtime().Timing().frameCount;
            Runtime().OnInput = [start](Engine::InputState& input, std::int64_t frame) { Swipe(input, frame - start); };
            RunFrames(kFramesPerScene);
            // Removed so that the next scene boots without input.
            Runtime().OnInput = nullptr;
        }
    }

    // Presses at y 1500, moves up 100 px a frame and releases at y 900 on step 6. Frames before
    // and after that send nothing.
    static void Swipe(Engine::InputState& input, std::int64_t frame) {
        const std::int64_t step = frame - kSwipeStartFrame;
        const Engine::Vector2 at{540, 1500 - 100.f * static_cast<float>(step)};
        if (step == 0) input.PointerDown(Engine::InputState::kMouseId, at);
        if (step > 0 && step < 6) input.PointerMove(Engine::InputState::kMouseId, at);
        if (step == 6) input.PointerUp(Engine::InputState::kMouseId, at);
    }
};

TEST_F(BrokenAssetSceneTest, EveryTableMissingOrMalformedIsALoggedErrorAndNoCrash) {
    int round = 0;
    for (const TableUse& use : kTableUses) {
        for (Fault fault : {Fault::Missing, Fault::NotJson, Fault::WrongShape}) {
            SCOPED_TRACE(std::string(use.name) + " fault " + std::to_string(static_cast<int>(fault)));
            // Seven tables with three faults make 21 rounds, and each gets a folder of its own
            // because creating a link fails where one already exists.
            const fs::path root = DataDirectory() / ("assets-" + std::to_string(++round));
            BrokenAssets assets(root, {use.name, fault});
            // Errors of the previous round could name the same table, so they must not count for
            // this one.
            Engine::Log::ClearErrors();
            PlayScenes(root, use.scenes);
            bool isNamed = false;
            for (const auto& error : Engine::Log::Errors()) isNamed = isNamed || error.find(use.name) != std::string::npos;
            EXPECT_TRUE(isNamed) << "no error names the broken table";
        }
    }
}

}  // namespace
