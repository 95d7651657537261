#include "game/text/GameLanguage.h"

#include <cctype>
#include <string>

#include "engine/platform/Device.h"

namespace GameLanguages {

GameLanguage FromCode(std::string_view code) {
    // The primary subtag of a BCP 47 tag ("ja-JP") or of a POSIX locale ("ja_JP.UTF-8@x").
    const std::string_view primary = code.substr(0, code.find_first_of("-_.@"));
    if (primary.size() != 2) return GameLanguage::English;
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return lower(primary[0]) == 'j' && lower(primary[1]) == 'a' ? GameLanguage::Japanese : GameLanguage::English;
}

const char* TableCode(GameLanguage language) { return language == GameLanguage::Japanese ? "ja" : "en"; }

const char* Name(GameLanguage language) { return language == GameLanguage::Japanese ? "Japanese" : "English"; }

GameLanguage OfDevice() { return FromCode(Engine::Device::Language()); }

}  // namespace GameLanguages
