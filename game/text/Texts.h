#pragma once
#include <string>
#include <string_view>

#include "game/text/GameLanguage.h"
#include "game/text/TextTable.h"

// The texts of this run, in the player's language, by key: the table
// "Texts/<tag>" of the language's tag ("ja"), English when there is none.
// English is the reference: a key the language's table lacks (or whose
// placeholders differ) is shown in English and reported once; a key no
// table has shows the key.
class Texts {
public:
    using Args = TextTable::Args;
    static constexpr const char* TablePathPrefix = "Texts/";
    static constexpr const char* PluralOneSuffix = ".one";

    // Reads the tables (English, and the language's own). A language whose
    // table or font cannot be used gives the English texts, with an error.
    static void Use(const std::string& tag);
    // The tag of the language the texts are in; the device's, on first use, unless Use came first.
    static const std::string& Language();

    static std::string Get(std::string_view key, const Args& args = {});
    // The text for a number of things: the key's ".one" form for one, where
    // the language has one; the number, grouped by thousands, fills {count}.
    static std::string Count(std::string_view key, long long count);
    // A picture that carries words in the player's language: "<path>_<tag>"
    // ("UI/title_logo_ja") where there is one, else the picture itself.
    static std::string PicturePath(const std::string& path);
    // Digits grouped by thousands ("1,000"), as both languages write them.
    static std::string Grouped(long long value);
};
