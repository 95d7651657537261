/*
 * Keeps the language, the data directory and a few replaceable functions in globals shared by the
 * whole program. An installed function takes the place of the default: SDL's locale list, no
 * vibration, or UrlOpener. DetectLanguage only reports what it finds; Language stays "en" until
 * SetLanguage is called.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace Engine {
namespace {
std::string gLanguage = "en";
std::function<std::string()> gLanguageDetector;
std::function<void()> gVibrator;
std::function<bool(const std::string&)> gUrlOpener;
std::filesystem::path gDataDirectory;
}  // namespace

const std::string& Device::Language() { return gLanguage; }
void Device::SetLanguage(std::string code) { gLanguage = std::move(code); }

std::string Device::DetectLanguage() {
    if (gLanguageDetector) return gLanguageDetector();
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so this also covers an empty
        // list. The country may be null too; "ja" with "JP" gives "ja-JP". The text is copied
        // before the list is freed.
        if (locales[0].language) {
            code = locales[0].language;
            if (locales[0].country) code += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
    }
    return code;
}
void Device::SetLanguageDetector(std::function<std::string()> detect) { gLanguageDetector = std::move(detect); }

bool Device::IsVibrationSupported() { return static_cast<bool>(gVibrator); }
void Device::Vibrate() {
    if (gVibrator) gVibrator();
}
void Device::SetVibrator(std::function<void()> vibrate) { gVibrator = std::move(vibrate); }

bool Device::OpenURL(const std::string& url, std::function<void()> onFailed) {
    // A replacement reports only through its return value; onFailed is not passed to it.
    if (gUrlOpener) return gUrlOpener(url);
    return UrlOpener::Open(url, std::move(onFailed));
}
void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) { gUrlOpener = std::move(opener); }

const std::filesystem::path& Device::DataDirectory() { return gDataDirectory; }
void Device::SetDataDirectory(std::filesystem::path directory) { gDataDirectory = std::move(directory); }

}  // namespace Engine
