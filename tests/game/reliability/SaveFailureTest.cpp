#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "../TestFolders.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Label.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/SaveFailureNotice.h"

namespace fs = std::filesystem;
using Engine::LogLevel;

namespace {

// A data folder that cannot be made until Repair: a file stands at its parent's place.
class BlockedFolder {
public:
    BlockedFolder() : root_(TestFolders::FreshDirectory("blocked")) { std::ofstream(root_ / "parent") << "a file"; }
    ~BlockedFolder() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path Data() const { return root_ / "parent" / "data"; }
    void Repair() {
        fs::remove(root_ / "parent");
        fs::create_directories(Data());
    }

private:
    fs::path root_;
};

class SaveFailureTest : public ::testing::Test {
protected:
    SaveFailureTest() { Engine::Prefs::Use(&store_); }
    ~SaveFailureTest() override { Engine::Prefs::Use(nullptr); }

    BlockedFolder folder_;
    Engine::PrefStore store_{folder_.Data()};
};

}  // namespace

// A save the store could not take is no save: no "PlayerDataSaved:", an
// error instead, and the next save that works writes the record kept in memory.
TEST_F(SaveFailureTest, AFailedWriteIsReportedAsAFailureNotAsSaved) {
    Engine::LogCapture log;
    PlayerDataManager player;
    player.AddCoin(40);
    player.Save();
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 0);
    EXPECT_GE(log.Count(LogLevel::Error, "player record was not saved"), 1);
    EXPECT_TRUE(player.IsLastSaveFailed());

    folder_.Repair();
    log.Clear();
    player.Save();
    EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerDataSaved:"), 1);
    EXPECT_FALSE(player.IsLastSaveFailed());
    EXPECT_NE(store_.GetString(PlayerDataManager::PlayerDataKey).find("\"coin\":40"), std::string::npos);
}

// The player sees a line on screen while saving fails, and it goes once a save works.
TEST_F(SaveFailureTest, TheNoticeShowsWhileSavingFails) {
    PlayerDataManager::ResetForTest();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, {}}};
    Engine::Label* label = nullptr;
    runtime.Instantiate({"Notice", [&](Engine::SceneObject& root) {
                             label = &root.AddComponent<Engine::Label>();
                             root.AddComponent<SaveFailureNotice>().noticeLabel = label;
                         }});
    PlayerDataManager::Instance().Save();
    runtime.Frame();
    EXPECT_TRUE(label->Enabled());
    EXPECT_EQ(label->Text(), SaveFailureNotice::NoticeText);

    folder_.Repair();
    PlayerDataManager::Instance().Save();
    runtime.Frame();
    EXPECT_FALSE(label->Enabled());
    PlayerDataManager::ResetForTest();
}
