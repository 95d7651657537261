/*
 * Checks the game's texts from two sides. The shipped tables must agree on keys and placeholders,
 * and their fonts must have the glyphs they need. The code that reads them is tried on locale
 * codes, on placeholder patterns and, through the TextsTest fixture, on small tables in a
 * temporary folder, where broken or missing translations must give way to English. The asset root
 * and the language are shared by the whole process, so the fixture sets both back when it is done.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextPainter.h"
#include "engine/render/Utf8.h"
#include "game/text/GameLanguage.h"
#include "game/text/TextTable.h"
#include "game/TestFolders.h"
#include "game/text/Texts.h"

namespace {

TextTable ShippedTable(const std::string& tag) {
    Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    auto table = TextTable::Load(Texts::TablePathPrefix + tag);
    EXPECT_TRUE(table) << tag;
    // A table that fails to load is reported above and comes back empty, so the callers need no
    // check for null.
    return table.value_or(TextTable{});
}

// The tags of every table the game ships but English's.
std::vector<std::string> Translations() {
    std::vector<std::string> tags;
    // The file name is the tag, "ja.json" giving "ja", so a new language is tested as soon as its
    // file is in the folder.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(RINGTOSS_ASSETS_DIR) / "Texts"))
        if (file.path().stem() != GameLanguages::EnglishTag) tags.push_back(file.path().stem().string());
    return tags;
}

}  // namespace

TEST(TextTablesTest, EveryKeyIsInEveryTableWithTheSamePlaceholders) {
    const TextTable english = ShippedTable(GameLanguages::EnglishTag);
    // With no English texts, or no translations, the loops below would pass without comparing
    // anything.
    ASSERT_FALSE(english.Texts().empty());
    ASSERT_FALSE(Translations().empty());
    for (const std::string& tag : Translations()) {
        const TextTable translation = ShippedTable(tag);
        for (const auto& [key, text] : english.Texts()) {
            const std::string* translated = translation.Find(key);
            ASSERT_NE(translated, nullptr) << key << " has no text in " << tag;
            // Placeholders are compared as sets, so a translation may reorder or repeat them but
            // not rename, drop or add one.
            EXPECT_EQ(TextTable::Placeholders(*translated), TextTable::Placeholders(text)) << tag << " " << key;
        }
        // The other direction: a key that English lacks is an error too.
        for (const auto& [key, text] : translation.Texts()) EXPECT_NE(english.Find(key), nullptr) << tag << " " << key;
    }
}

// The shipped fonts are cut to the game's characters (tools/cut-font.py): a
// table without a font of its own (English) is drawn in the default font.
TEST(TextTablesTest, EveryTablesFontHasEveryGlyphOfItsTexts) {
    ASSERT_EQ(TTF_Init(), 0);
    std::vector<std::string> tags = Translations();
    tags.push_back(GameLanguages::EnglishTag);
    for (const std::string& tag : tags) {
        const TextTable table = ShippedTable(tag);
        const std::string fontPath = table.FontPath().empty() ? Engine::TextLook::kDefaultFont : table.FontPath();
        // Tables name their font without an extension, as in "Fonts/NotoSansJP-Bold", so both
        // kinds are tried.
        const auto file = Engine::Assets::Resolve(fontPath, {".otf", ".ttf"});
        ASSERT_FALSE(file.empty()) << fontPath;
        // The size does not matter here, since whether a face has a glyph does not depend on it.
        TTF_Font* font = TTF_OpenFont(file.c_str(), 32);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (const auto& [key, text] : table.Texts()) {
            // Goes by code point, not by byte: 日 takes three bytes, so a step from 0 leads to 3.
            for (std::size_t at = 0; at < text.size();) {
                const Engine::Utf8::Step step = Engine::Utf8::Decode(text, at);
                // A line break is never drawn, so the font needs no glyph for it.
                if (step.codePoint != U'\n') {
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, step.codePoint))
                        << tag << " " << key << ": U+" << std::hex << static_cast<unsigned>(step.codePoint);
                }
                at = step.next;
            }
        }
        // Numbers, names and Latin words in a translation are drawn in the same face.
        for (char32_t c = 0x20; c < 0x7F; ++c) EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << static_cast<char>(c);
        // Fonts must be closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(GameLanguageTest, AnyJapaneseLocaleIsJapaneseAndAnythingElseEnglish) {
    struct Case {
        const char* code;
        GameLanguage expected;
    };
    // What counts is the part before the first '-' or '_', in either case, and it must be exactly
    // "ja". So "jav" and the country code "jp" are English, as is "-ja", whose language part is
    // empty. The last case is "já" in UTF-8, which must not pass for "ja".
    const Case kCases[] = {
        {"ja", GameLanguage::Japanese},          {"ja-JP", GameLanguage::Japanese},
        {"JA-jp", GameLanguage::Japanese},       {"ja_JP.UTF-8", GameLanguage::Japanese},
        {"ja_JP@calendar", GameLanguage::Japanese}, {"ja-Hira", GameLanguage::Japanese},
        {"en", GameLanguage::English},           {"en-GB", GameLanguage::English},
        {"jav", GameLanguage::English},          {"jp", GameLanguage::English},
        {"", GameLanguage::English},             {"C", GameLanguage::English},
        {"-ja", GameLanguage::English},          {"j\xC3\xA1", GameLanguage::English},
    };
    for (const Case& c : kCases) EXPECT_EQ(GameLanguages::FromCode(c.code), c.expected) << c.code;
    // A tag is letters only, whatever the code: it names a table, never a path.
    EXPECT_EQ(GameLanguages::Tag("../../etc"), "en");
    // The tag is cut at the separator and put in lower case, whether or not the game has that
    // language.
    EXPECT_EQ(GameLanguages::Tag("FR-ca"), "fr");
}

TEST(TextTableTest, PlaceholdersAreFilledWithTheirValuesAsPlainText) {
    struct Case {
        const char* text;
        TextTable::Args args;
        const char* expected;
    };
    // Values are matched by name, not position: the second case gives "needed" first and still
    // yields "1 / 3".
    const Case kCases[] = {
        {"COIN +{amount}", {{"amount", "20"}}, "COIN +20"},
        {"{current} / {needed}", {{"needed", "3"}, {"current", "1"}}, "1 / 3"},
        {"{day}日目", {{"day", "7"}}, "7日目"},
        // A value is never read as a pattern, nor as a format.
        {"+{amount}", {{"amount", "{amount}%s%n"}}, "+{amount}%s%n"},
        // A placeholder with no value, and braces that open none, stay as they are.
        {"{a} {b} { } {} {", {{"a", "1"}}, "1 {b} { } {} {"},
    };
    for (const Case& c : kCases) EXPECT_EQ(TextTable::Fill(c.text, c.args), c.expected) << c.text;
    // A repeated {a} counts once, while {c d}, with its space, and the empty {} are no
    // placeholders.
    EXPECT_EQ(TextTable::Placeholders("{a}{b} {a} {c d} {}"), (std::set<std::string>{"a", "b"}));
}

// A language's tables in a folder of their own.
class TextsTest : public ::testing::Test {
protected:
    TextsTest() : root(TestFolders::FreshDirectory("texts")) {
        std::filesystem::create_directories(root / "Texts");
        std::filesystem::create_directories(root / "Fonts");
        // The Japanese table of a test may name this font, and a table whose font cannot be found
        // is refused as a whole.
        std::filesystem::copy_file(std::filesystem::path(RINGTOSS_ASSETS_DIR) / "Fonts/NotoSansJP-Bold.otf",
                                   root / "Fonts/NotoSansJP-Bold.otf");
        Write("en", R"({"texts": {"result.reward": "COIN +{amount}", "result.retire": "RETIRE",
                                  "skin.condition.watchVideo": "Watch {count} videos",
                                  "skin.condition.watchVideo.one": "Watch {count} video"}})");
        // Shipped and test tables have the same paths under their roots, so anything already
        // loaded has to be dropped for the files here to be read.
        Engine::Assets::ReleaseAll();
        Engine::Assets::SetRoot(root);
    }
    ~TextsTest() override {
        Engine::Assets::ReleaseAll();
        // The shipped root comes back before English is chosen again, so that the language is not
        // set up from the folder about to be deleted.
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        Texts::Use(GameLanguages::EnglishTag);
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& code, const std::string& json) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before anything reads it.
        std::ofstream(root / "Texts" / (code + ".json")) << json;
    }

    std::filesystem::path root;
    Engine::LogCapture log;
};

TEST_F(TextsTest, AMissingOrMismatchedTranslationIsShownInEnglishAndReportedOnce) {
    // Three flaws in one table: result.reward has {coins} where English has {amount},
    // result.retire is absent, and extra.key is unknown to English.
    Write("ja", R"({"font": "Fonts/NotoSansJP-Bold", "texts": {"result.reward": "コイン +{coins}",
                    "skin.condition.watchVideo": "動画を{count}本見る", "skin.condition.watchVideo.one": "動画を{count}本見る",
                    "extra.key": "余分"}})");
    Texts::Use("ja-JP");
    EXPECT_EQ(Texts::Language(), "ja");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "result.reward"), 1) << "the wrong placeholder, at load";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "extra.key"), 1);
    // The whole English text is used, since the Japanese one would leave {coins} unfilled.
    EXPECT_EQ(Texts::Get("result.reward", {{"amount", "20"}}), "COIN +20");
    EXPECT_EQ(Texts::Get("result.retire"), "RETIRE");
    // Asked for twice on purpose: the log must still hold a single error for it.
    EXPECT_EQ(Texts::Get("result.retire"), "RETIRE");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "\"result.retire\" has no translation in \"ja\""), 1);
    EXPECT_EQ(Texts::Count("skin.condition.watchVideo", 1000), "動画を1,000本見る");
    // A key that no table has is shown as it is.
    EXPECT_EQ(Texts::Get("no.such.key"), "no.such.key");
    EXPECT_EQ(Texts::Get("no.such.key"), "no.such.key");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no.such.key"), 1);
}

TEST_F(TextsTest, ALanguageWhoseTableOrFontCannotBeUsedGetsTheEnglishTexts) {
    struct Case {
        const char* name;
        const char* json;  // none: no table
        const char* error;
    };
    // Each of these costs the language its whole table: in the last one "やめる" is a good text, yet
    // the missing font brings back "RETIRE".
    const Case kCases[] = {
        {"not JSON", "{\"texts\": ", "Texts/ja"},
        {"not an object", "[1, 2]", "not an object"},
        {"a text not a string", R"({"texts": {"result.retire": 3}})", "\"result.retire\" is not a string"},
        {"its font missing", R"({"font": "Fonts/NoSuchFace", "texts": {"result.retire": "やめる"}})", "NoSuchFace"},
    };
    for (const Case& c : kCases) {
        std::filesystem::remove(root / "Texts/ja.json");
        if (c.json) Write("ja", c.json);
        // The cases share one path, so without this a table loaded for an earlier case could
        // answer for the next; clearing the log keeps the count to one case.
        Engine::Assets::ReleaseAll();
        log.Clear();
        Texts::Use("ja-JP");
        EXPECT_EQ(Texts::Language(), "en") << c.name;
        EXPECT_EQ(Texts::Get("result.retire"), "RETIRE") << c.name;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.error), 1) << c.name;
    }
}

TEST_F(TextsTest, ALanguageWithoutATableGetsTheEnglishTextsQuietly) {
    Texts::Use("fr-FR");
    EXPECT_EQ(Texts::Language(), "en");
    EXPECT_EQ(Texts::Get("result.retire"), "RETIRE");
    // Unlike a broken table, a language the game does not have is no error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(TextPicturesTest, APictureWithWordsHasTheJapaneseVersionWhereThereIsOne) {
    Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    Texts::Use("ja");
    // The suffix is added where such a picture exists; the coin has no Japanese version and keeps
    // its path.
    EXPECT_EQ(Texts::PicturePath("UI/title_logo"), "UI/title_logo_ja");
    EXPECT_EQ(Texts::PicturePath("UI/coin"), "UI/coin");
    Texts::Use("en");
    EXPECT_EQ(Texts::PicturePath("UI/title_logo"), "UI/title_logo");
}

TEST_F(TextsTest, CountsTakeTheFormForOneAndGroupTheirDigits) {
    Texts::Use(GameLanguages::EnglishTag);
    EXPECT_EQ(Texts::Count("skin.condition.watchVideo", 1), "Watch 1 video");
    EXPECT_EQ(Texts::Count("skin.condition.watchVideo", 5), "Watch 5 videos");
    EXPECT_EQ(Texts::Count("skin.condition.watchVideo", 1234567), "Watch 1,234,567 videos");
    // The minus sign stays outside the grouping, and 999 below is the largest number without a
    // separator.
    EXPECT_EQ(Texts::Grouped(-1000), "-1,000");
    EXPECT_EQ(Texts::Grouped(999), "999");
    // No line of any level may be logged, so finding the form for one must not pass for a missing
    // text.
    EXPECT_TRUE(log.Lines().empty());
}
