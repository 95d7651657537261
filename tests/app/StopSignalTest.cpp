#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// The exit status of the child, or -1 if it did not end within the time.
int WaitFor(pid_t child, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return -1;
}

// Whether the game in `dataDir` has logged its first save of the record.
bool HasSaved(const fs::path& dataDir) {
    std::ifstream log(dataDir / "ringtoss.log");
    std::string line;
    while (std::getline(log, line))
        if (line.find("PlayerDataSaved:") != std::string::npos) return true;
    return false;
}

}  // namespace

// A headless run without --frames runs until stopped: SIGTERM or SIGINT
// (timeout, Ctrl-C) ends it within a frame, with the record saved and the
// state file written, and an exit code that says what stopped it.
TEST(StopSignalTest, AHeadlessRunStopsOnSigtermAndSigintWithItsStateWritten) {
    struct Case { int signal; int exitCode; };
    const Case kCases[] = {{SIGTERM, 143}, {SIGINT, 130}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.signal);
        const fs::path dir = fs::temp_directory_path() / ("ringtoss-stop-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string data = (dir / "data").string(), state = (dir / "state.json").string();
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl(RINGTOSS_BINARY, RINGTOSS_BINARY, "--headless", "--assets", RINGTOSS_ASSETS_DIR, "--data-dir",
                    data.c_str(), "--state", state.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Until the first set-up has saved, the game is surely past its start. The
        // store's file is made before any frame, so the save's line in the log is
        // what tells: a slow sanitized start can spend longer than the wait below
        // between the two.
        for (int i = 0; i < 500 && !HasSaved(dir / "data"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(child, c.signal);
        EXPECT_EQ(WaitFor(child, std::chrono::seconds(10)), c.exitCode);
        std::ifstream in(state);
        ASSERT_TRUE(in) << "the state file was written";
        const auto json = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(json.is_object());
        EXPECT_GT(json.value("frame", 0), 0);
        EXPECT_TRUE(json["player"].is_object()) << "the record is in the store";
        fs::remove_all(dir);
    }
}
