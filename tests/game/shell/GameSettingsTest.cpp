/*
 * Writes settings files into a folder of its own, loads them and checks what GameSettings::Current
 * then returns. Load takes a list of candidates for the shipped file and a data directory whose
 * file overrides single keys; missing or malformed input gives empty values or keeps the shipped
 * ones. The loaded settings are shared by the whole process, so the destructor loads the source
 * tree's file again. The log is captured around Load, because its errors may name a key but not
 * quote a value.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "game/shell/GameSettings.h"

namespace fs = std::filesystem;

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() : directory_(ShellTest::FreshDirectory("settings")) {
        // std::ofstream creates a file but not its folders; without these two calls Write would
        // fail without a sign.
        fs::create_directories(Shipped().parent_path());
        fs::create_directories(DataDirectory());
    }
    ~GameSettingsTest() override {
        GameSettings::Load({SourceSettings()}, {});  // as the other tests expect them
        fs::remove_all(directory_);
    }

    fs::path Shipped() const { return directory_ / "config" / GameSettings::FileName; }
    fs::path DataDirectory() const { return directory_ / "data"; }
    static fs::path SourceSettings() { return fs::path(RINGTOSS_SOURCE_DIR) / "config" / GameSettings::FileName; }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Load.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // The first candidate is never written, so a load has to pass over a missing file to reach the
    // shipped one.
    void Load() { GameSettings::Load({directory_ / "missing.json", Shipped()}, DataDirectory()); }

    // No line of the log may carry a value of the settings.
    static void ExpectNoSecretIn(const Engine::LogCapture& log) {
        for (const auto& line : log.Lines()) {
            // These texts repeat the values used in kShipped and in the malformed cases. Change
            // them together, or the check no longer looks for what the files hold.
            EXPECT_EQ(line.text.find("k-123"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("dev-456"), std::string::npos) << line.text;
        }
    }

private:
    fs::path directory_;
};

// The values differ from one another, so a getter that reads the wrong key fails its check.
const char* kShipped = R"({
  "ads": {"sdkKey": "k-123"},
  "attribution": {"developerKey": "dev-456", "appId": "com.example.game", "callbackReceiverName": "Receiver"},
  "share": {"text": "Play!", "urlAndroid": "https://a", "urlIOS": "https://i"},
  "store": {"pageUrl": "https://store"}
})";

TEST_F(GameSettingsTest, EveryRoleIsReadFromTheShippedFile) {
    Write(Shipped(), kShipped);
    Engine::LogCapture log;
    Load();
    const GameSettings& settings = GameSettings::Current();
    EXPECT_EQ(settings.AdSdkKey(), "k-123");
    EXPECT_EQ(settings.AttributionDeveloperKey(), "dev-456");
    EXPECT_EQ(settings.AttributionAppId(), "com.example.game");
    EXPECT_EQ(settings.AttributionCallbackReceiverName(), "Receiver");
    EXPECT_EQ(settings.ShareText(), "Play!");
    EXPECT_EQ(settings.ShareUrlAndroid(), "https://a");
    EXPECT_EQ(settings.ShareUrlIOS(), "https://i");
    EXPECT_EQ(settings.StorePageUrl(), "https://store");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    ExpectNoSecretIn(log);
}

TEST_F(GameSettingsTest, AFileInTheDataDirectoryOverridesKeyByKey) {
    Write(Shipped(), kShipped);
    // Names a single key: the store page comes from here, while the ad key still has to come from
    // the shipped file.
    Write(DataDirectory() / GameSettings::FileName, R"({"store": {"pageUrl": "https://mirror"}})");
    Load();
    EXPECT_EQ(GameSettings::Current().StorePageUrl(), "https://mirror");
    EXPECT_EQ(GameSettings::Current().AdSdkKey(), "k-123");
}

TEST_F(GameSettingsTest, AMissingFileIsAnErrorAndLeavesEveryValueEmpty) {
    Engine::LogCapture log;
    Load();
    // Neither candidate exists, yet one error is expected for the whole search, not one for each
    // path.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "No settings file"), 1);
    EXPECT_EQ(GameSettings::Current().AdSdkKey(), "");
    EXPECT_EQ(GameSettings::Current().StorePageUrl(), "");
}

// `error` is a part of the expected message; an empty text means that the case does not check for
// one.
struct BadFile {
    const char* text;
    const char* error;
};

TEST_F(GameSettingsTest, AMalformedFileOrValueIsAnErrorThatNamesNoValue) {
    // In turn: an object cut off before its end, valid JSON that is an array, a number where a
    // text belongs, and a text where an object belongs. Each holds at least one value that a
    // careless message could quote.
    const BadFile kCases[] = {
        {R"({"ads": {"sdkKey": "k-123")", "is not a JSON object"},
        {R"(["k-123"])", "is not a JSON object"},
        {R"({"ads": {"sdkKey": 123}, "attribution": {"developerKey": "dev-456"}})", "/ads/sdkKey is not a text"},
        {R"({"ads": "k-123", "attribution": {"developerKey": "dev-456"}})", ""},  // no such key: nothing read
    };
    for (const auto& c : kCases) {
        Write(Shipped(), c.text);
        // A new capture for each case, so the count of 1 is not raised by the errors of the case
        // before.
        Engine::LogCapture log;
        Load();
        EXPECT_EQ(GameSettings::Current().AdSdkKey(), "") << c.text;
        // Tests the first character, which is the terminating zero for an empty text.
        if (*c.error) {
            EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.error), 1) << c.text;
        }
        ExpectNoSecretIn(log);
    }
}

TEST_F(GameSettingsTest, AMalformedOverrideKeepsTheShippedValues) {
    Write(Shipped(), kShipped);
    Write(DataDirectory() / GameSettings::FileName, "{oops");
    Engine::LogCapture log;
    Load();
    // The broken override is reported once and dropped as a whole; the shipped values loaded with
    // it stay.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is not a JSON object"), 1);
    EXPECT_EQ(GameSettings::Current().AdSdkKey(), "k-123");
}

TEST_F(GameSettingsTest, TheShippedSettingsAreFoundBesideTheAssetsAndInTheInstall) {
    const auto files = GameSettings::ShippedFiles(RINGTOSS_ASSETS_DIR, "/opt/ringtoss/bin/ringtoss");
    ASSERT_EQ(files.size(), 2u);
    // Compares the files on disk, so the two paths may be spelled differently. The install path
    // below is compared as written, `..` included, and needs no such file to exist.
    EXPECT_TRUE(fs::equivalent(files[0], SourceSettings()));
    EXPECT_EQ(files[1], fs::path("/opt/ringtoss/bin/../share/ringtoss/config/settings.json"));
    GameSettings::Load(files, {});
    // Needs the source tree's settings to hold an ad key that is not empty.
    EXPECT_FALSE(GameSettings::Current().AdSdkKey().empty());
}

}  // namespace
