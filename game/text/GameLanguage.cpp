/*
 * Reduces a system language code to its primary tag and picks the game's language from it, with
 * English for whatever does not fit.
 */
#include "game/text/GameLanguage.h"

#include <algorithm>

#include "engine/platform/Device.h"

namespace GameLanguages {

std::string Tag(std::string_view code) {
    // Without a separator the whole code is kept: "ja" stays "ja" and "ja-JP" gives "ja", while
    // "C" or an empty code is too short and becomes "en".
    const std::string_view primary = code.substr(0, code.find_first_of("-_.@"));
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (primary.size() < 2 || primary.size() > 3 || !std::all_of(primary.begin(), primary.end(), isLetter))
        return EnglishTag;
    std::string tag(primary);
    for (char& c : tag) c = static_cast<char>(c | 0x20);  // ASCII letters to lower case
    return tag;
}

GameLanguage FromCode(std::string_view code) {
    return Tag(code) == TagOf(GameLanguage::Japanese) ? GameLanguage::Japanese : GameLanguage::English;
}

const char* TagOf(GameLanguage language) { return language == GameLanguage::Japanese ? "ja" : EnglishTag; }

std::string DeviceTag() { return Tag(Engine::Device::Language()); }

GameLanguage OfDevice() { return FromCode(Engine::Device::Language()); }

}  // namespace GameLanguages
