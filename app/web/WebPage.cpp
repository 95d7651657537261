/*
 * Forwards requests to JavaScript, mostly to the page's shim and otherwise to the browser's
 * navigator. Strings cross as pointers that are read or filled while the call runs.
 */
#include "app/web/WebPage.h"

#include <emscripten.h>

namespace {
constexpr int kVibrationMilliseconds = 200;
}

bool WebPage::IsTimerMode() { return EM_ASM_INT({ return Module.ringtossPage.isTimerMode ? 1 : 0; }) != 0; }

void WebPage::SyncSave() { EM_ASM({ Module.ringtossPage.syncSave(); }); }

void WebPage::Share(const std::string& text, const std::string& url, const std::string& imagePath) {
    EM_ASM({ Module.ringtossPage.share(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2)); }, text.c_str(),
           url.c_str(), imagePath.c_str());
}

std::string WebPage::PreferredLanguage() {
    // stringToUTF8 is given the buffer's size, so it writes at most 63 bytes and a terminator; a
    // longer code is cut.
    char code[64] = {};
    EM_ASM(
        {
            const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
            stringToUTF8(String(languages[0] || 'en'), $0, $1);
        },
        code, sizeof code);
    return code[0] ? code : "en";
}

bool WebPage::CanVibrate() { return EM_ASM_INT({ return typeof navigator.vibrate === 'function' ? 1 : 0; }) != 0; }

// Calls navigator.vibrate without checking that it exists, so CanVibrate has to be asked first, as
// main_web.cpp does before installing this.
void WebPage::Vibrate() { EM_ASM({ navigator.vibrate($0); }, kVibrationMilliseconds); }

void WebPage::OnFirstFrame() { EM_ASM({ Module.ringtossPage.onFirstFrame(); }); }

void WebPage::OnExit(int exitCode) { EM_ASM({ Module.ringtossPage.onExit($0); }, exitCode); }
