#pragma once
#include <string>

// The game's side of the page's shim (web/shell.js): everything the build
// asks of the browser goes through here.
class WebPage {
public:
    // Set by the page: frames on a timer, back to back, each of a fixed 1/60 s.
    static bool IsTimerMode();
    // Copies the save folder to IndexedDB; a sync asked for while one runs follows it.
    static void SyncSave();
    static void Share(const std::string& text, const std::string& url, const std::string& imagePath);
    // The first of the browser's languages (navigator.languages), "en" when it gives none.
    static std::string PreferredLanguage();
    static bool CanVibrate();
    static void Vibrate();
    static void OnFirstFrame();
    static void OnExit(int exitCode);
};
