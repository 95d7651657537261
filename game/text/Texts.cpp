/*
 * Looks up display texts by key in at most two tables, the chosen language's and the English one,
 * held in a single static that Use fills, or the first lookup through Current. Get tries the
 * language's own table, then English, then falls back to the key itself, and fills the
 * placeholders of what it found. Count and PicturePath build on the same state. Use replaces that
 * state, so it also forgets the reported keys and resets the fallback fonts.
 */
#include "game/text/Texts.h"

#include <optional>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextCache.h"

namespace {

// Read sets `language` to another tag only together with `own`, so the tag names the language
// really shown.
struct Tables {
    std::string language = GameLanguages::EnglishTag;
    std::optional<TextTable> english, own;  // own: the language's, when not English
};

// Empty until the first Use, which is how Current knows that it must load.
std::optional<Tables>& Loaded() {
    static std::optional<Tables> tables;
    return tables;
}

std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

// A text asked for every frame logs one line, until Use clears the set.
void ReportOnce(std::string_view key, const std::string& message) {
    if (Reported().emplace(key).second) Engine::Log::Error(message);
}

std::string TablePath(const std::string& tag) { return Texts::TablePathPrefix + tag; }

// A table that names no font needs none, so it passes.
bool HasFont(const TextTable& table) {
    return table.FontPath().empty() || !Engine::Assets::Resolve(table.FontPath(), {".ttf", ".otf"}).empty();
}

Tables Read(const std::string& language) {
    Tables tables;
    tables.english = TextTable::Load(TablePath(GameLanguages::EnglishTag));
    if (language == GameLanguages::EnglishTag) return tables;
    // Probed before loading, so that a language without a table is logged as information and not
    // as an error.
    if (Engine::Assets::Resolve(TablePath(language), {".json"}).empty()) {
        Engine::Log::Info("No texts in \"" + language + "\": the texts are in English");
        return tables;
    }
    std::optional<TextTable> own = TextTable::Load(TablePath(language));
    if (own && !HasFont(*own)) {
        Engine::Log::Error("The font \"" + own->FontPath() + "\" of the texts in \"" + language +
                           "\" is missing: the texts are in English");
        own.reset();
    }
    if (!own) return tables;
    // Without English there is nothing to compare with, and the own table stays whole.
    if (tables.english) own->KeepMatching(*tables.english, TablePath(language));
    tables.own = std::move(own);
    tables.language = language;
    return tables;
}

const Tables& Current() {
    if (!Loaded()) Texts::Use(GameLanguages::DeviceTag());
    return *Loaded();
}

const std::string* Find(const Tables& tables, std::string_view key) {
    if (tables.own) {
        if (const std::string* text = tables.own->Find(key)) return text;
    }
    const std::string* english = tables.english ? tables.english->Find(key) : nullptr;
    // With no own table English is the language shown, so nothing is reported as untranslated.
    if (tables.own && english)
        ReportOnce(key, "Text \"" + std::string(key) + "\" has no translation in \"" + tables.language +
                            "\": shown in English");
    return english;
}

}  // namespace

void Texts::Use(const std::string& language) {
    Reported().clear();
    Loaded() = Read(GameLanguages::Tag(language));  // a tag of letters only: never a path
    std::vector<std::string> fonts;
    if (Loaded()->own && !Loaded()->own->FontPath().empty()) fonts.push_back(Loaded()->own->FontPath());
    // Called with an empty list too, so that the previous language's font does not stay set.
    Engine::TextCache::SetFallbackFonts(std::move(fonts));
}

// The reference is into the loaded tables: a later Use changes the string behind it.
const std::string& Texts::Language() { return Current().language; }

std::string Texts::Get(std::string_view key, const Args& args) {
    const std::string* text = Find(Current(), key);
    if (!text) {
        ReportOnce(key, "Text \"" + std::string(key) + "\" is in no text table");
        return std::string(key);
    }
    return TextTable::Fill(*text, args);
}

std::string Texts::Count(std::string_view key, long long count) {
    const Tables& tables = Current();
    const std::string one = std::string(key) + PluralOneSuffix;
    // Only the shown language's table is asked for the ".one" form. If just English has it, a
    // count of 1 uses the plain key, and so the language's own text.
    const TextTable* table = tables.own ? &*tables.own : tables.english ? &*tables.english : nullptr;
    const bool isOne = count == 1 && table && table->Find(one);
    return Get(isOne ? std::string_view(one) : key, {{"count", Grouped(count)}});
}

std::string Texts::PicturePath(const std::string& path) {
    const std::string local = path + "_" + Language();
    return Language() != GameLanguages::EnglishTag && !Engine::Assets::Resolve(local, {".png"}).empty() ? local : path;
}

std::string Texts::Grouped(long long value) {
    // Negated as unsigned, because the lowest long long has no positive counterpart.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits is left: "1234567" gets one at i = 1 (6
        // left) and i = 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
