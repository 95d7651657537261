#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The values the build holds for outside services, by role: keys, the
// attribution identifiers, the share texts and the store page. They live in
// config/settings.json, never in code, and are never logged. A file of the
// same name in the data directory overrides them key by key.
class GameSettings {
public:
    static constexpr const char* FileName = "settings.json";

    // The settings of this run; loaded on first use from beside the assets
    // and from the data directory unless Load came first.
    static const GameSettings& Current();
    // Reads the first shipped file that exists, then the data directory's
    // override. A missing or malformed file is a logged error; what it would
    // have set stays empty (or as the shipped file set it).
    static void Load(const std::vector<std::filesystem::path>& shippedFiles,
                     const std::filesystem::path& dataDirectory);
    // Where a build or an install keeps its settings: beside the assets
    // folder (<assets>/../config), then the install prefix of the executable.
    static std::vector<std::filesystem::path> ShippedFiles(const std::filesystem::path& assetsRoot,
                                                           const std::filesystem::path& executable);

    const std::string& AdSdkKey() const { return adSdkKey; }
    const std::string& AttributionDeveloperKey() const { return attributionDeveloperKey; }
    const std::string& AttributionAppId() const { return attributionAppId; }
    const std::string& AttributionCallbackReceiverName() const { return attributionCallbackReceiverName; }
    const std::string& ShareText() const { return shareText; }
    const std::string& ShareUrlAndroid() const { return shareUrlAndroid; }
    const std::string& ShareUrlIOS() const { return shareUrlIOS; }
    const std::string& StorePageUrl() const { return storePageUrl; }

private:
    struct Role {
        const char* pointer;  // where the value sits in the file
        std::string GameSettings::*value;
    };
    static const std::vector<Role>& Roles();

    void ReadFile(const std::filesystem::path& file);

    std::string adSdkKey;
    std::string attributionDeveloperKey;
    std::string attributionAppId;
    std::string attributionCallbackReceiverName;
    std::string shareText;
    std::string shareUrlAndroid;
    std::string shareUrlIOS;
    std::string storePageUrl;
};
