/*
 * Checks how the game starts and which data, scene, texts and exit codes come out of it, on three
 * levels. The BootTest cases go through AppTest::RunSession and look at the exit code, the log and
 * the final state; one case calls ParseOptions directly; the ExecutableTest cases spawn the built
 * program and see only its exit code and the files it leaves. Runs meet through the data folder:
 * what one run stores there, the next run on the same folder loads, so the order of runs within a
 * test matters.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "app/Options.h"
#include "engine/storage/PrefStore.h"

extern char** environ;

namespace {

using Engine::LogLevel;

// GoogleTest builds a new fixture for each test, so data_ starts anew per test, while all RunGame
// calls inside one test share it.
class BootTest : public ::testing::Test {
protected:
    // Starts the game as a player would, headless, over the test's data directory.
    AppTest::SessionResult RunGame(std::vector<std::string> options) {
        options.insert(options.begin(), {"--data-dir", data_.Path().string()});
        return AppTest::RunSession(options);
    }

    // Opens its own store on the folder, so it sees what the finished run left there and not the
    // session's memory. The callers parse the result with the throwing form of parse, so a missing
    // or broken record fails the test.
    std::string StoredRecord() {
        Engine::PrefStore store(data_.Path());
        return store.GetString("PlayerData");
    }

    TestFolders::Folder data_{"boot"};
};

TEST_F(BootTest, AFirstRunSavesTheNewRecordOnceAndGoesToTheTutorial) {
    const AppTest::SessionResult run = RunGame({"--frames", "120"});
    ASSERT_EQ(run.exitCode, 0) << run.LogText();
    // The exact count catches both a lost save (0) and a repeated one (2 or more).
    EXPECT_EQ(run.Count(LogLevel::Warning, "PlayerDataSaved:"), 1) << run.LogText();
    const auto record = nlohmann::json::parse(StoredRecord());
    // JSON arrays compare element by element, so the order of the ids counts as well as their
    // presence.
    EXPECT_EQ(record["acquiredSkinIds"], nlohmann::json::parse("[1, 2, 1001, 2001]"));
    EXPECT_EQ(record["selectRingSkinId"], 1);
    EXPECT_EQ(record["selectBackgroundSkinId"], 1001);
    EXPECT_EQ(record["selectPrizeSkinId"], 2001);
    EXPECT_EQ(record["coin"], 0);
    EXPECT_EQ(record["isFirstPlayFinished"], false);
    EXPECT_EQ(run.state["scene"], "Tutorial");
    EXPECT_TRUE(run.state["errors"].empty()) << run.state["errors"];
}

TEST_F(BootTest, ALaterRunLoadsTheRecordAndGoesToTheTitle) {
    // This run is only there to create the record that the next block edits.
    ASSERT_EQ(RunGame({"--frames", "10"}).exitCode, 0);
    {
        // Just this one flag changes, so it alone accounts for the second run opening the title
        // instead of the tutorial.
        auto record = nlohmann::json::parse(StoredRecord());
        record["isFirstPlayFinished"] = true;
        // The temporary store is gone at the end of this statement, before the next run opens the
        // same folder.
        Engine::PrefStore(data_.Path()).SetString("PlayerData", record.dump());
    }
    const AppTest::SessionResult run = RunGame({"--frames", "30"});
    ASSERT_EQ(run.exitCode, 0) << run.LogText();
    EXPECT_EQ(run.Count(LogLevel::Warning, "PlayerDataLoaded:"), 1) << run.LogText();
    // Loading an existing record must not write it back within these 30 frames.
    EXPECT_EQ(run.Count(LogLevel::Warning, "PlayerDataSaved:"), 0) << run.LogText();
    EXPECT_EQ(run.state["scene"], "Title");
}

TEST_F(BootTest, TheSceneOptionOverridesTheRouter) {
    // The data folder is still empty here, so a run without --scene would head for the tutorial,
    // as the first test shows.
    const AppTest::SessionResult run = RunGame({"--frames", "30", "--scene", "Skin"});
    ASSERT_EQ(run.exitCode, 0) << run.LogText();
    EXPECT_EQ(run.state["scene"], "Skin");
}

// The options are either empty or a flag followed by its value, because the loop takes options[1]
// as the name of the case.
struct AdMode {
    std::vector<std::string> options;
    bool isLoaded;
};

TEST_F(BootTest, TheAdOptionsDecideWhetherAdsLoad) {
    const AdMode kModes[] = {{{}, true}, {{"--ads", "nofill"}, false}, {{"--ads", "fail"}, false}};
    for (const AdMode& mode : kModes) {
        const std::string name = mode.options.empty() ? "fill" : mode.options[1];
        std::vector<std::string> options = {"--frames", "90"};
        options.insert(options.end(), mode.options.begin(), mode.options.end());
        const AppTest::SessionResult run = RunGame(options);
        ASSERT_EQ(run.exitCode, 0) << run.LogText();
        EXPECT_EQ(run.state["AdManager"]["IsLoadedInterstitial"], mode.isLoaded) << name;
        EXPECT_EQ(run.state["AdManager"]["IsLoadedReward"], mode.isLoaded) << name;
        // The banner is expected in all three modes: a failed or empty fill affects only the
        // interstitial and the reward ad.
        EXPECT_EQ(run.state["HouseAds"]["IsBannerShown"], true) << name;
    }
}

struct LanguageRun {
    const char* lang;
    const char* language;
    int interstitialEvery;
    const char* loginBonusTitle;
};

TEST_F(BootTest, TheLanguageOptionDecidesTheTextsAndTheInterstitialCadence) {
    // Both spellings of the Japanese locale, with a hyphen or with an underscore and an encoding,
    // come down to "ja". French has no case of its own and ends up with the English texts and
    // cadence.
    const LanguageRun kRuns[] = {
        {"ja-JP", "ja", 5, "ログインボーナス"},
        {"ja_JP.UTF-8", "ja", 5, "ログインボーナス"},
        {"en-GB", "en", 3, "LOGIN BONUS"},
        {"fr", "en", 3, "LOGIN BONUS"},
    };
    for (const LanguageRun& c : kRuns) {
        // A folder per language keeps the record of one run from changing what the next one shows
        // on its title.
        const TestFolders::Folder data("language");
        const AppTest::SessionResult run = AppTest::RunSession(
            {"--data-dir", data.Path().string(), "--frames", "60", "--scene", "Title", "--lang", c.lang});
        ASSERT_EQ(run.exitCode, 0) << run.LogText();
        EXPECT_EQ(run.state["language"], c.language) << c.lang;
        EXPECT_EQ(run.state["AdManager"]["InterstitialNeedCount"], c.interstitialEvery) << c.lang;
        const auto& labels = run.state["labels"];
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.loginBonusTitle), labels.end()) << c.lang << labels;
        EXPECT_TRUE(run.state["errors"].empty()) << c.lang << run.state["errors"];
    }
    // Each value breaks the code in another way: punctuation, nothing at all, forty letters in a
    // row, and a space. All must end the run with code 2 and the message that names the option.
    for (const std::string& hostile : std::vector<std::string>{"ja;rm -rf", "", std::string(40, 'j'), "ja JP"}) {
        const AppTest::SessionResult run = RunGame({"--frames", "1", "--lang", hostile});
        EXPECT_EQ(run.exitCode, 2) << hostile;
        EXPECT_NE(run.LogText().find("--lang needs a language code"), std::string::npos) << run.LogText();
    }
}

TEST(AdOptionsTest, TheStandInsOptionsAreParsedAndCheckedBeforeTheRun) {
    Options options;
    std::string message;
    ASSERT_EQ(ParseOptions({"--ads", "fail", "--ad-reward", "35", "--ad-seconds", "2.5", "--ads-close-early"}, options,
                           message),
              ParseOutcome::Run)
        << message;
    EXPECT_EQ(options.ads.fill, Sdk::HouseAdOptions::Fill::Fail);
    EXPECT_EQ(options.ads.rewardAmount, 35);
    EXPECT_FLOAT_EQ(options.ads.videoSeconds, 2.5f);
    EXPECT_TRUE(options.ads.isClosingEarly);

    // 2147483648 is one more than a 32-bit int holds, so it must be refused and not wrapped. "nan"
    // compares false with every number, so a plain "not above zero" test written as value <= 0
    // would miss it.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--ads", "sometimes"}, {"--ad-reward", "-1"}, {"--ad-reward", "2147483648"}, {"--ad-seconds", "0"},
             {"--ad-seconds", "nan"}}) {
        Options ignored;
        EXPECT_EQ(ParseOptions(bad, ignored, message), ParseOutcome::BadOptions) << bad[0] << " " << bad[1];
    }
    EXPECT_NE(HelpText().find("--ads-close-early"), std::string::npos);
}

// The executable itself, run as a separate program: what main() adds to the
// app (the exit codes of the options and of a failed start, and the assets
// found beside the executable when none are named) only shows from outside.
struct ExecutableCase {
    std::vector<std::string> args;
    int exitCode;
};

// What the program prints goes to `terminal`.
int RunExecutable(const std::vector<std::string>& args, const std::string& terminal = "/dev/null") {
    // By convention the first argument is the program's own path.
    std::vector<std::string> argv = {RINGTOSS_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    // The pointers lead into the strings of argv, so argv must be complete before this loop and
    // must outlive the spawn.
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Error output joins descriptor 1 after that has been redirected; in the other order it would
    // still reach the test's own terminal.
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0].c_str(), &quiet, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawn returns its error number directly. The -1 used for each failure here cannot be
    // mistaken for an exit code, which lies between 0 and 255.
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    // A child ended by a signal has no exit code and gives -1, so a crash matches none of the
    // expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExecutableTest, TheBuiltGameStartsFromItsOwnFolderAndExitsWithTheCodesItPromises) {
    ASSERT_TRUE(std::filesystem::exists(RINGTOSS_BINARY)) << "build the ringtoss target first";
    const TestFolders::Folder data("executable");
    const std::string dataDir = data.Path().string();
    // Code 0 stands for a finished run or the help, 1 for a start that failed on its assets, 2 for
    // options that cannot be used. A missing input script counts among the last, although its
    // option is well formed.
    const ExecutableCase kCases[] = {
        {{"--headless", "--frames", "5", "--data-dir", dataDir}, 0},
        {{"--help"}, 0},
        {{"--headless", "--assets", (data / "nowhere").string(), "--data-dir", dataDir}, 1},
        {{"--headless", "--frames", "many"}, 2},
        {{"--headless", "--input", (data / "missing.txt").string(), "--data-dir", dataDir}, 2},
    };
    for (const ExecutableCase& c : kCases) {
        std::string command;
        for (const std::string& arg : c.args) command += arg + " ";
        EXPECT_EQ(RunExecutable(c.args), c.exitCode) << command;
    }
}

// A file that cannot be opened reads as an empty string, so the older log may be absent.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    // The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
    // twice in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// At the default level the terminal hears only real warnings and errors, one
// short line each; the record's saves and the flow's markers go to the log
// file in the data folder (and its one older copy), which stays small.
TEST(ExecutableTest, ALongPlayKeepsTheTerminalQuietAndItsSavesInTheLogFile) {
    const TestFolders::Folder folder("quiet");
    const auto data = folder / "data", terminal = folder / "terminal.txt", stateFile = folder / "state.json";
    ASSERT_EQ(RunExecutable({"--headless", "--autoplay", "--seed", "3", "--frames", "10000", "--data-dir",
                             data.string(), "--clock", "2026-03-01 10:00:00", "--state", stateFile.string()},
                            terminal.string()),
              0);
    std::ifstream lines(terminal);
    for (std::string line; std::getline(lines, line);) {
        // An empty line fails here as well, since it has neither prefix.
        EXPECT_TRUE(line.starts_with("[WARN] ") || line.starts_with("[ERROR] ")) << line;
        for (const char* record : {"PlayerDataSaved:", "PlayerDataLoaded:", "] Continue", "] Retire"})
            EXPECT_EQ(line.find(record), std::string::npos) << line;
        EXPECT_LE(line.size(), 220u) << line;
    }
    // With exceptions off, broken or empty text yields a discarded value, which the is_object
    // check then turns into an ordinary test failure.
    const auto state = nlohmann::json::parse(ReadFile(stateFile), nullptr, false);
    ASSERT_TRUE(state.is_object());
    const auto& player = state["player"];
    const auto log = data / "ringtoss.log", older = data / "ringtoss.log.1";
    // The older log goes first, so the joined text runs in order of time and the last match is the
    // latest save.
    const std::string kept = ReadFile(older) + ReadFile(log);
    EXPECT_GE(Occurrences(kept, "[WARN] PlayerDataSaved:{"), player["totalPlayCount"].get<int>())
        << "every play saves at least once";
    const auto last = kept.rfind("PlayerDataSaved:");
    ASSERT_NE(last, std::string::npos);
    // 16 is the length of "PlayerDataSaved:". With the marker at 100 and the line's end at 150,
    // the record starts at 116 and is 150 - 100 - 16 = 34 characters long.
    const auto text = kept.substr(last + 16, kept.find('\n', last) - last - 16);
    EXPECT_EQ(nlohmann::json::parse(text, nullptr, false), player) << "the last save logged is the record stored";
    EXPECT_LE(std::filesystem::file_size(log), 200u * 1024);
}

}  // namespace
