/*
 * Fills one shared settings object from JSON, the shipped file first and the data directory's file
 * on top, so a later text replaces an earlier one under the same key. Both go through the same
 * reader, which walks a table pairing a place in the JSON with a string member. Current loads on
 * demand, so a Load with other paths has to run before the first read to decide what that read
 * sees.
 */
#include "game/shell/GameSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace fs = std::filesystem;

namespace {
std::optional<GameSettings> gCurrent;

// The error_code overload keeps a filesystem failure from throwing; the path then counts as no
// file.
bool IsFile(const fs::path& file) {
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}
}  // namespace

// ReadFile knows only the keys listed here, so a new setting needs a member and a row.
// "/share/text" means the key "text" inside the object "share".
const std::vector<GameSettings::Role>& GameSettings::Roles() {
    static const std::vector<Role> roles = {
        {"/ads/sdkKey", &GameSettings::adSdkKey},
        {"/attribution/developerKey", &GameSettings::attributionDeveloperKey},
        {"/attribution/appId", &GameSettings::attributionAppId},
        {"/attribution/callbackReceiverName", &GameSettings::attributionCallbackReceiverName},
        {"/share/text", &GameSettings::shareText},
        {"/share/urlAndroid", &GameSettings::shareUrlAndroid},
        {"/share/urlIOS", &GameSettings::shareUrlIOS},
        {"/store/pageUrl", &GameSettings::storePageUrl},
    };
    return roles;
}

const GameSettings& GameSettings::Current() {
    if (!gCurrent) Load(ShippedFiles(Engine::Assets::Root(), {}), Engine::Device::DataDirectory());
    return *gCurrent;
}

void GameSettings::Load(const std::vector<fs::path>& shippedFiles, const fs::path& dataDirectory) {
    GameSettings settings;
    const fs::path* shipped = nullptr;
    // The order of the list is the priority: the first existing file wins and later ones are not
    // merged in.
    for (const fs::path& file : shippedFiles)
        if (!shipped && IsFile(file)) shipped = &file;
    if (shipped)
        settings.ReadFile(*shipped);
    else
        Engine::Log::Error(
            "No settings file found beside the assets or in the install; service keys and URLs are empty");
    if (!dataDirectory.empty() && IsFile(dataDirectory / FileName)) settings.ReadFile(dataDirectory / FileName);
    // Replaces the values as a whole once reading is over. References handed out by Current stay
    // valid but show the new values.
    gCurrent = std::move(settings);
}

std::vector<fs::path> GameSettings::ShippedFiles(const fs::path& assetsRoot, const fs::path& executable) {
    std::vector<fs::path> files;
    std::error_code ec;
    // /opt/game/assets gives /opt/game/config/settings.json.
    if (!assetsRoot.empty()) files.push_back(fs::weakly_canonical(assetsRoot, ec).parent_path() / "config" / FileName);
    if (!executable.empty())
        files.push_back(fs::weakly_canonical(executable, ec).parent_path() / ".." / "share" / "ringtoss" / "config" /
                        FileName);
    return files;
}

// The values are secrets: messages name the file and the key, never a value
// or the parser's excerpt of the text.
void GameSettings::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || json.is_discarded() || !json.is_object()) {
        Engine::Log::Error("Settings file " + file.string() + " is not a JSON object; its values are not used");
        return;
    }
    for (const Role& role : Roles()) {
        const nlohmann::json::json_pointer pointer(role.pointer);
        // A key that is absent is no error: the member keeps what an earlier file gave it.
        if (!json.contains(pointer)) continue;
        const auto& value = json.at(pointer);
        if (value.is_string())
            this->*role.value = value.get<std::string>();
        else
            Engine::Log::Error("Settings file " + file.string() + ": " + role.pointer + " is not a text; not used");
    }
}
