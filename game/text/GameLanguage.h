#pragma once
#include <string>
#include <string_view>

// Languages by the primary subtag of the system's code: "ja-JP" and
// "ja_JP.UTF-8" are "ja". Japanese also decides the ad cadence; every
// language with a text table gets its texts, any other English.
enum class GameLanguage { English, Japanese };

namespace GameLanguages {

constexpr const char* EnglishTag = "en";

// The lower-case primary subtag of a BCP 47 tag ("ja-JP") or of a POSIX
// locale ("ja_JP.UTF-8@x"): two or three letters, else English's.
std::string Tag(std::string_view code);
GameLanguage FromCode(std::string_view code);
const char* TagOf(GameLanguage language);
// The device's system language.
std::string DeviceTag();
GameLanguage OfDevice();

}  // namespace GameLanguages
