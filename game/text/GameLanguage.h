#pragma once
#include <string_view>

// The languages the game has texts for. The system's language code decides:
// "ja", "ja-JP", "ja_JP.UTF-8" or any other Japanese locale is Japanese, for
// the texts and for the ad cadence alike; any other code is English.
enum class GameLanguage { English, Japanese };

namespace GameLanguages {

GameLanguage FromCode(std::string_view code);
// The code that names the language's text table ("en", "ja").
const char* TableCode(GameLanguage language);
const char* Name(GameLanguage language);
// The language of the device's system language.
GameLanguage OfDevice();

}  // namespace GameLanguages
