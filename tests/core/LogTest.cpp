/*
 * Checks the static Log by capturing what it prints to stderr and by reading back the files it
 * writes. The level and the file belong to the whole process, so the fixture gives each test a new
 * folder and undoes both settings afterwards. Tests that set no level of their own therefore run
 * at the default one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/TestFolders.h"

namespace fs = std::filesystem;
using Engine::Log;
using Engine::LogLevel;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    // The empty braces make the end-of-stream iterator. A file that did not open reads as an empty
    // string, so a missing log fails the searches below.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The terminal's level back to the default and no file, whatever a test set.
class LogTest : public ::testing::Test {
protected:
    LogTest() : folder_(TestFolders::FreshDirectory("log")) {}
    ~LogTest() override {
        Log::SetTerminalLevel(Log::kDefaultTerminalLevel);
        // Comes before the folder is removed, so that the log no longer holds a file in it.
        Log::SetFile({}, 0);
        fs::remove_all(folder_);
    }

    // What the terminal shows of one line of each kind at `level`.
    static std::string TerminalAt(std::optional<LogLevel> level) {
        Log::SetTerminalLevel(level);
        testing::internal::CaptureStderr();
        Log::Info("info line");
        Log::Warning("warning line");
        Log::Error("error line");
        // Logged at Warning, yet the cases expect it at "info" alone: a record's own level does
        // not bring it to the terminal.
        Log::Record(LogLevel::Warning, "PlayerDataSaved:{}");
        Log::ClearErrors();
        return testing::internal::GetCapturedStderr();
    }

    fs::path folder_;
};

struct LevelCase {
    const char* name;
    const char* terminal;
};

TEST_F(LogTest, TheTerminalShowsLinesFromItsLevelUpAndRecordsOnlyAtInfo) {
    const LevelCase cases[] = {
        {"info", "[INFO] info line\n[WARN] warning line\n[ERROR] error line\n[WARN] PlayerDataSaved:{}\n"},
        {"warning", "[WARN] warning line\n[ERROR] error line\n"},
        {"error", "[ERROR] error line\n"},
        {"none", ""},
    };
    for (const LevelCase& c : cases) {
        std::optional<LogLevel> level;
        // The return value tells a known name from an unknown one: "none" has to parse too, and
        // then silence the terminal.
        ASSERT_TRUE(Log::ParseTerminalLevel(c.name, level)) << c.name;
        EXPECT_EQ(TerminalAt(level), c.terminal) << c.name;
    }
    std::optional<LogLevel> level;
    EXPECT_FALSE(Log::ParseTerminalLevel("loud", level));
    EXPECT_EQ(Log::kDefaultTerminalLevel, LogLevel::Warning);
}

TEST_F(LogTest, TheFileKeepsEveryLineWholeWhileTheTerminalGetsOneShortLine) {
    ASSERT_TRUE(Log::SetFile(folder_ / "game.log", 64 * 1024));
    const std::string record = "PlayerDataSaved:{\"coin\":" + std::string(500, '1') + "}";
    Engine::LogCapture capture;
    testing::internal::CaptureStderr();
    Log::Info("the tutorial starts");
    Log::Record(LogLevel::Warning, record);
    Log::Warning("a long warning\nwith a second line");
    const std::string terminal = testing::internal::GetCapturedStderr();

    // At the default level the info line and the record stay out, and the warning is cut at its
    // line break, with " ..." for the rest.
    EXPECT_EQ(terminal, "[WARN] a long warning ...\n");
    const std::string file = Read(folder_ / "game.log");
    EXPECT_NE(file.find("[INFO] the tutorial starts\n"), std::string::npos);
    EXPECT_NE(file.find("[WARN] " + record + "\n"), std::string::npos);
    EXPECT_EQ(capture.Count(LogLevel::Warning, record), 1) << "the capture sink sees the record as it always did";
}

TEST_F(LogTest, TheFileRotatesSoItAndItsOlderCopyStaySmall) {
    constexpr std::size_t kLimit = 4096;
    ASSERT_TRUE(Log::SetFile(folder_ / "game.log", kLimit));
    Log::SetTerminalLevel(std::nullopt);
    // Each line takes at least 54 bytes with its tag and line break, so 500 lines come to over
    // 27,000 bytes. That is more than six times the limit, so one rotation is not enough and the
    // oldest lines have to go.
    for (int i = 0; i < 500; ++i) Log::Info("line " + std::to_string(i) + std::string(40, '.'));
    EXPECT_LE(fs::file_size(folder_ / "game.log"), kLimit);
    EXPECT_LE(fs::file_size(folder_ / "game.log.1"), kLimit);
    EXPECT_FALSE(fs::exists(folder_ / "game.log.2"));
    EXPECT_NE(Read(folder_ / "game.log").find("line 499."), std::string::npos) << "the newest line is kept";
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsSaidOnceAndTheLogGoesOn) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Log::SetFile(folder_ / "no-such-folder" / "game.log", 4096));
    Log::Warning("still heard");
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("cannot be opened"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("[WARN] still heard"), std::string::npos) << terminal;
}

}  // namespace
