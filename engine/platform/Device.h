#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

// What the device offers besides the screen: its language, vibration, opening
// a URL, and the app's writable data directory.
class Device {
public:
    // The system language as the system gives it: "en", "ja-JP", "ja_JP.UTF-8", ...
    static const std::string& Language();
    static void SetLanguage(std::string code);
    // The first of the system's preferred locales ("ja-JP"), "en" when it has
    // none: SDL's unless replaced (the browser has its own).
    static std::string DetectLanguage();
    static void SetLanguageDetector(std::function<std::string()> detect);

    static bool IsVibrationSupported();
    static void Vibrate();
    // The platform's vibration: set by the host when it found a haptic device.
    static void SetVibrator(std::function<void()> vibrate);

    // Opens a URL in the system's browser (UrlOpener unless replaced, e.g. by
    // a test). False when it failed at once; `onFailed` runs later, between
    // frames, when the system's opener answers that it failed.
    static bool OpenURL(const std::string& url, std::function<void()> onFailed = {});
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    static const std::filesystem::path& DataDirectory();
    static void SetDataDirectory(std::filesystem::path directory);
};

}  // namespace Engine
