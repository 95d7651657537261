/*
 * Checks PrefStore against real files, in a folder of its own for each test. A second store on the
 * same folder shows what reached the disk rather than memory. The failure tests use a file that is
 * no database and a folder without write permission, and look at the log, the kept value and the
 * OnCommitted hook. That hook is static, so it has to be cleared after use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
struct StoreTest : ::testing::Test {
    // The process id and the test's name keep runs side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("store-test-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        // A test's callback refers to its local variables, which are gone by the next test.
        PrefStore::OnCommitted = nullptr;
        std::error_code ec;
        // Gives back the write permission that a test took away, without which the files inside
        // could not be removed. Errors go to `ec`, as the folder may be gone or never made.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
};
}  // namespace

TEST_F(StoreTest, ValuesSurviveAReopenAndKeysCanBeDeleted) {
    {
        // The scope closes this store before the next one opens the same folder.
        PrefStore store(dir);
        EXPECT_TRUE(store.SetString("PlayerData", "{\"coin\":5}"));
        // Quotes and SQL in a value must come back as plain text.
        EXPECT_TRUE(store.SetString("quote", "it's \"odd\"; DROP TABLE prefs; --"));
        EXPECT_TRUE(store.SetString("PlayerData", "{\"coin\":6}"));
    }
    PrefStore reopened(dir);
    EXPECT_EQ(reopened.GetString("PlayerData"), "{\"coin\":6}");
    EXPECT_EQ(reopened.GetString("quote"), "it's \"odd\"; DROP TABLE prefs; --");
    EXPECT_EQ(reopened.GetString("missing", "fallback"), "fallback");
    EXPECT_TRUE(reopened.DeleteKey("quote"));
    EXPECT_FALSE(reopened.HasKey("quote"));
}

// The browser build copies the file to lasting storage on each of these.
TEST_F(StoreTest, OnCommittedHearsOfEveryWriteAndDeleteThatReachedTheFile) {
    std::vector<fs::path> told;
    PrefStore::OnCommitted = [&](const fs::path& file) { told.push_back(file); };
    PrefStore store(dir);
    EXPECT_TRUE(told.empty()) << "opening is no save";
    EXPECT_TRUE(store.SetString("PlayerData", "{}"));
    EXPECT_TRUE(store.DeleteKey("PlayerData"));
    EXPECT_EQ(told, (std::vector<fs::path>{store.FilePath(), store.FilePath()}));
}

TEST_F(StoreTest, ACorruptFileIsMovedAsideAndKept) {
    fs::create_directories(dir);
    const std::string garbage = "this is not a database, but it may be the player's only copy";
    std::ofstream(dir / PrefStore::kFileName) << garbage;
    LogCapture log;
    PrefStore store(dir);
    EXPECT_TRUE(store.SetString("k", "v"));
    EXPECT_EQ(log.Count(LogLevel::Error, "moved it to"), 1);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // The end of the new name is not known here, so the kept copy is found by its prefix.
        if (entry.path().filename().string().rfind("prefs.sqlite3.broken-", 0) != 0) continue;
        if (entry.path().extension() == ".sqlite3-wal" || entry.path().string().ends_with("-shm")) continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, garbage);
        ++kept;
    }
    EXPECT_EQ(kept, 1);
}

namespace {
// Writes into a directory the store may not write to: an error, the value
// kept in memory, no crash. Root ignores permissions, so as root the check
// runs in a child that has given its rights away.
int CheckReadOnlyDirectory(const fs::path& dir) {
    LogCapture log;
    int told = 0;
    PrefStore::OnCommitted = [&](const fs::path&) { ++told; };
    PrefStore store(dir);
    const bool isSaved = store.SetString("PlayerData", "x");
    // Cleared before any return, as the callback refers to the local `told`.
    PrefStore::OnCommitted = nullptr;
    // Each failed check has its own number, because a forked child can report to the test only
    // through its exit status.
    if (isSaved) return 1;
    if (log.Count(LogLevel::Error) < 1) return 2;
    if (store.GetString("PlayerData") != "x") return 3;
    if (told != 0) return 4;  // a failed write is no save to copy
    return 0;
}
}  // namespace

TEST_F(StoreTest, AReadOnlyDirectoryLogsAnErrorKeepsTheValueInMemoryAndRetries) {
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (::geteuid() == 0) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The group goes first: once the user is changed, the right to change the group is
            // gone. _exit ends the child without running the exit handlers copied from the test
            // program, and 9 stands apart from the check's own codes.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(9);
            ::_exit(CheckReadOnlyDirectory(dir));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // False if a signal ended the child, so a crash fails here.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // The retry below needs a first write that fails, and permissions would not stop root's.
        return;
    }
    ASSERT_EQ(CheckReadOnlyDirectory(dir), 0);
    LogCapture log;
    PrefStore store(dir);
    EXPECT_FALSE(store.SetString("PlayerData", "x"));
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(store.SetString("other", "y"));
    PrefStore reopened(dir);
    // This value was set only while the folder was read-only, so saving `other` must have written
    // it out as well.
    EXPECT_EQ(reopened.GetString("PlayerData"), "x");
}
