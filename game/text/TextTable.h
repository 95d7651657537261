#pragma once
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One language's texts by key, a data asset "Texts/<code>":
//   {"language": "ja", "font": "Fonts/NotoSansJP-Bold", "texts": {"result.title": "リザルト", ...}}
// A text names its numbers by placeholders ("COIN +{amount}"), never by
// pieces put together in code; a placeholder's value is inserted as it is,
// never read as a pattern itself.
class TextTable {
public:
    using Args = std::vector<std::pair<std::string, std::string>>;
    using Entries = std::map<std::string, std::string, std::less<>>;

    // None, with an error naming the source and what is wrong, for a table of the wrong shape.
    static std::optional<TextTable> FromJson(const nlohmann::json& json, const std::string& source);
    static std::optional<TextTable> Load(const std::string& path);

    const std::string* Find(std::string_view key) const;
    const Entries& Texts() const { return entries; }
    // The font that draws the table's texts; empty: the labels' own.
    const std::string& FontPath() const { return fontPath; }

    // Drops, with an error each, the texts the reference has no key for and
    // those whose placeholders are not the reference's: a lookup then falls
    // back to the reference.
    void KeepMatching(const TextTable& reference, const std::string& source);

    // The names of the placeholders in a text: "{amount}" names "amount".
    static std::set<std::string> Placeholders(std::string_view text);
    // The text with each placeholder that has a value replaced by it.
    static std::string Fill(std::string_view text, const Args& args);

private:
    Entries entries;
    std::string fontPath;
};
