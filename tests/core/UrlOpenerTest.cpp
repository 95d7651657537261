/*
 * Checks how UrlOpener hands a URL to the desktop's xdg-open and reports back. Two tests put a
 * script in front of the real opener on PATH, call Open, then poll CheckAnswers until the script's
 * exit code has had time to come back through the failure callback. The last test needs no script,
 * since Open refuses its strings outright.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "game/TestFolders.h"

namespace fs = std::filesystem;
using Engine::UrlOpener;

namespace {

// A stand-in xdg-open first on PATH: it writes its arguments, one a line,
// and exits with `exitCode`.
class FakeOpener : public ::testing::Test {
protected:
    // The rest of PATH stays behind the test's folder, so only a program of the same name is
    // shadowed.
    FakeOpener() : folder_(TestFolders::FreshDirectory("opener")), oldPath_(std::getenv("PATH")) {
        ::setenv("PATH", (folder_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        fs::remove_all(folder_);
    }

    void Install(int exitCode) {
        const fs::path script = folder_ / "xdg-open";
        // The temporary stream closes at the end of this statement. The script must be complete
        // and no longer open for writing before it is run, or Linux refuses to execute it.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << Arguments().string()
                              << "'\necho chatter\necho more chatter >&2\nexit " << exitCode << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    fs::path Arguments() const { return folder_ / "arguments.txt"; }

    // Checks the answers until the opener has answered (at most five seconds).
    static void AwaitAnswers(const bool& isAnswered) {
        // The flag is taken by reference, so a callback that sets it during CheckAnswers ends the
        // loop.
        for (int i = 0; i < 500 && !isAnswered; ++i) {
            UrlOpener::CheckAnswers();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    fs::path folder_;
    std::string oldPath_;
};

TEST_F(FakeOpener, TheUrlReachesTheOpenerAsItsOneArgumentWhateverItHolds) {
    Install(0);
    const std::string url = "https://example.com/a page?q=1;rm -rf x&y=$(id)";
    bool isFailed = false;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(UrlOpener::Open(url, [&isFailed] { isFailed = true; }));
    // The shell creates the file before the loop writes to it, so its existence alone is not
    // enough: the pause after it leaves time for the arguments, the chatter and the exit.
    for (int i = 0; i < 500 && !fs::exists(Arguments()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    UrlOpener::CheckAnswers();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the opener's chatter stays off the terminal";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::ifstream in(Arguments());
    // Each argument ends in a newline, so a URL split at its spaces would come out as several
    // lines.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), url + "\n");
    EXPECT_FALSE(isFailed);
}

TEST_F(FakeOpener, AnOpenerThatFailsIsHeardBetweenFramesAndLogged) {
    Install(3);  // xdg-open: no tool found to open it
    Engine::LogCapture log;
    bool isFailed = false;
    // True only means the opener was started; its exit code 3 arrives later, through the callback.
    ASSERT_TRUE(UrlOpener::Open("https://example.com/", [&isFailed] { isFailed = true; }));
    AwaitAnswers(isFailed);
    EXPECT_TRUE(isFailed);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Cannot open https://example.com/"), 1);
    Engine::Log::ClearErrors();
}

TEST(UrlOpenerTest, WhatIsNoUrlIsRefusedBeforeAnyOpenerRuns) {
    Engine::LogCapture log;
    for (const char* notAUrl : {"", "--help", "-x https://example.com", "not a url", ":nothing", "1http://x"}) {
        EXPECT_FALSE(UrlOpener::Open(notAUrl, [] {})) << notAUrl;
    }
    // One error for each of the six strings above.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "it is not a URL"), 6);
    Engine::Log::ClearErrors();
}

}  // namespace
