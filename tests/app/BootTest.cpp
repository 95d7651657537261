#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Options.h"
#include "engine/storage/PrefStore.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;
    std::string log;
    nlohmann::json state;
};

// Starts the built game as a player would, headless, over the data directory `data`.
GameRun RunGame(const fs::path& data, const std::string& options) {
    const fs::path stateFile = data / "state.json";
    const std::string command = std::string(RINGTOSS_BINARY) + " --headless --data-dir " + data.string() + " --state " +
                                stateFile.string() + " " + options + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.log += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(stateFile);
    run.state = nlohmann::json::parse(in, nullptr, false);
    return run;
}

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

class BootTest : public ::testing::Test {
protected:
    BootTest() : data_(fs::temp_directory_path() / ("ringtoss-boot-" + std::to_string(::getpid()))) {
        fs::remove_all(data_);
        fs::create_directories(data_);
    }
    ~BootTest() override { fs::remove_all(data_); }

    void SetUp() override { ASSERT_TRUE(fs::exists(RINGTOSS_BINARY)) << "build the ringtoss target first"; }

    std::string StoredRecord() {
        Engine::PrefStore store(data_);
        return store.GetString("PlayerData");
    }

    fs::path data_;
};

TEST_F(BootTest, AFirstRunSavesTheNewRecordOnceAndGoesToTheTutorial) {
    const GameRun run = RunGame(data_, "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Occurrences(run.log, "PlayerDataSaved:"), 1) << run.log;
    const auto record = nlohmann::json::parse(StoredRecord());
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
    ASSERT_EQ(RunGame(data_, "--frames 10").exitCode, 0);
    {
        auto record = nlohmann::json::parse(StoredRecord());
        record["isFirstPlayFinished"] = true;
        Engine::PrefStore(data_).SetString("PlayerData", record.dump());
    }
    const GameRun run = RunGame(data_, "--frames 30");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Occurrences(run.log, "PlayerDataLoaded:"), 1);
    EXPECT_EQ(Occurrences(run.log, "PlayerDataSaved:"), 0);
    EXPECT_EQ(run.state["scene"], "Title");
}

TEST_F(BootTest, TheSceneOptionOverridesTheRouter) {
    const GameRun run = RunGame(data_, "--frames 30 --scene Skin");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.state["scene"], "Skin");
}

struct AdMode {
    const char* options;
    bool isLoaded;
};

TEST_F(BootTest, TheAdOptionsDecideWhetherAdsLoad) {
    for (const AdMode mode : {AdMode{"", true}, AdMode{"--ads nofill", false}, AdMode{"--ads fail", false}}) {
        const GameRun run = RunGame(data_, std::string("--frames 90 ") + mode.options);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(run.state["AdManager"]["IsLoadedInterstitial"], mode.isLoaded) << mode.options;
        EXPECT_EQ(run.state["AdManager"]["IsLoadedReward"], mode.isLoaded) << mode.options;
        EXPECT_EQ(run.state["HouseAds"]["IsBannerShown"], true) << mode.options;
    }
}

struct LanguageRun {
    const char* lang;
    const char* language;
    int interstitialEvery;
    const char* loginBonusTitle;
};

TEST_F(BootTest, TheLanguageOptionDecidesTheTextsAndTheInterstitialCadence) {
    const LanguageRun kRuns[] = {
        {"ja-JP", "ja", 5, "ログインボーナス"},
        {"ja_JP.UTF-8", "ja", 5, "ログインボーナス"},
        {"en-GB", "en", 3, "LOGIN BONUS"},
        {"fr", "en", 3, "LOGIN BONUS"},
    };
    for (const LanguageRun& c : kRuns) {
        fs::remove_all(data_);
        fs::create_directories(data_);
        const GameRun run = RunGame(data_, std::string("--frames 60 --scene Title --lang ") + c.lang);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(run.state["language"], c.language) << c.lang;
        EXPECT_EQ(run.state["AdManager"]["InterstitialNeedCount"], c.interstitialEvery) << c.lang;
        const auto& labels = run.state["labels"];
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.loginBonusTitle), labels.end()) << c.lang << labels;
        EXPECT_TRUE(run.state["errors"].empty()) << c.lang << run.state["errors"];
    }
    for (const char* hostile : {"'ja;rm -rf'", "''", "$(printf 'j%.0s' $(seq 40))", "'ja JP'"}) {
        const GameRun run = RunGame(data_, std::string("--frames 1 --lang ") + hostile);
        EXPECT_EQ(run.exitCode, 2) << hostile;
        EXPECT_NE(run.log.find("--lang needs a language code"), std::string::npos) << run.log;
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

    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--ads", "sometimes"}, {"--ad-reward", "-1"}, {"--ad-reward", "2147483648"}, {"--ad-seconds", "0"},
             {"--ad-seconds", "nan"}}) {
        Options ignored;
        EXPECT_EQ(ParseOptions(bad, ignored, message), ParseOutcome::BadOptions) << bad[0] << " " << bad[1];
    }
    EXPECT_NE(HelpText().find("--ads-close-early"), std::string::npos);
}

}  // namespace
