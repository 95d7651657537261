#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/storage/PrefStore.h"

namespace fs = std::filesystem;

namespace {

pid_t StartGame(const fs::path& data) {
    const std::string dir = data.string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(RINGTOSS_BINARY, RINGTOSS_BINARY, "--headless", "--assets", RINGTOSS_ASSETS_DIR, "--data-dir",
                dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

int RunGame(const fs::path& data) {
    const std::string command = std::string(RINGTOSS_BINARY) + " --headless --frames 30 --assets " +
                                RINGTOSS_ASSETS_DIR + " --data-dir " + data.string() + " 2>/dev/null >/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string StoredRecord(const fs::path& data) {
    Engine::PrefStore store(data);
    return store.GetString("PlayerData");
}

}  // namespace

// Two games on one data folder each saved over the other's record. The
// second now says so and exits with 4 before it opens the store; the first
// plays on and its record is untouched; once it has gone, the folder is free.
TEST(TwoInstancesTest, ASecondGameOnTheSameDataFolderExitsWithFourAndChangesNothing) {
    const fs::path data = fs::temp_directory_path() / ("ringtoss-two-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const pid_t first = StartGame(data);
    for (int i = 0; i < 500 && StoredRecord(data).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string firstRecord = StoredRecord(data);
    ASSERT_FALSE(firstRecord.empty()) << "the first game saved its first record";

    EXPECT_EQ(RunGame(data), 4);
    EXPECT_EQ(StoredRecord(data), firstRecord);

    ::kill(first, SIGTERM);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 143);
    EXPECT_EQ(RunGame(data), 0) << "the lock goes with the game that held it";
    fs::remove_all(data);
}
