#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "game/shell/GameSettings.h"

namespace SnsTest {

// The service settings of a test, read from a settings file written into
// `directory`, as a run reads its own; the shipped settings come back
// afterwards for whatever runs next in the process.
class ScopedSettings {
public:
    static constexpr const char* DeveloperKey = "Zq7TestKey4vW9xYb2cDe5";
    static constexpr const char* AppId = "com.example.ringtoss.test";
    static constexpr const char* CallbackReceiver = "AttributionTestReceiverXY";
    static constexpr const char* ShareText = "Test share: can you beat 1234?";
    static constexpr const char* UrlAndroid = "https://example.com/android/ringtoss";
    static constexpr const char* UrlIOS = "https://example.com/ios/ringtoss";
    static constexpr const char* StorePage = "https://example.com/store/ringtoss";

    explicit ScopedSettings(const std::filesystem::path& directory) {
        const auto file = directory / "test-settings.json";
        std::ofstream(file) << R"({"attribution": {"developerKey": ")" << DeveloperKey << R"(", "appId": ")" << AppId
                            << R"(", "callbackReceiverName": ")" << CallbackReceiver << R"("},
             "share": {"text": ")" << ShareText << R"(", "urlAndroid": ")" << UrlAndroid << R"(", "urlIOS": ")"
                            << UrlIOS << R"("},
             "store": {"pageUrl": ")" << StorePage << R"("}})";
        GameSettings::Load({file}, {});
    }
    ~ScopedSettings() { GameSettings::Load(GameSettings::ShippedFiles(RINGTOSS_ASSETS_DIR, {}), {}); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;
};

}  // namespace SnsTest
