/*
 * Reads one language's texts from JSON, checks them against a reference table and fills in their
 * placeholders. Load passes the asset to FromJson, which rejects the whole table at the first
 * wrong shape, while KeepMatching drops single entries. The check and the filling both find
 * placeholders through PlaceholderAt, so they agree on what counts as one.
 */
#include "game/text/TextTable.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

// The cast is needed because isalnum is undefined for negative values, which UTF-8 bytes become
// where char is signed.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The placeholder's name at `at` (a '{'), and where it ends; none when the brace opens no placeholder.
std::optional<std::pair<std::string_view, std::size_t>> PlaceholderAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && IsNameCharacter(text[end])) ++end;
    // For "{amount}" at 0, end stops at 7, so the name is "amount" and the text goes on at 8.
    // "{}", "{a b}" and an unclosed "{abc" give none. The name is a view into the text and must
    // not outlive it.
    if (end == at + 1 || end >= text.size() || text[end] != '}') return std::nullopt;
    return std::make_pair(text.substr(at + 1, end - at - 1), end + 1);
}

std::string Describe(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "{" : ", {") + name + "}";
    return out.empty() ? "none" : out;
}

}  // namespace

std::optional<TextTable> TextTable::FromJson(const nlohmann::json& json, const std::string& source) {
    const auto fail = [&](const std::string& why) {
        Engine::Log::Error("Text table " + source + " cannot be used: " + why);
        return std::nullopt;
    };
    if (!json.is_object()) return fail("not an object");
    TextTable table;
    // The font may be missing, which leaves the path empty, but one of the wrong type rejects the
    // table.
    if (const auto font = json.find("font"); font != json.end()) {
        if (!font->is_string()) return fail("\"font\" is not a string");
        table.fontPath = font->get<std::string>();
    }
    const auto texts = json.find("texts");
    // Unlike the font, this key is required; an empty object passes and gives a table without
    // texts.
    if (texts == json.end() || !texts->is_object()) return fail("\"texts\" is not an object");
    for (const auto& [key, value] : texts->items()) {
        if (!value.is_string()) return fail("the text \"" + key + "\" is not a string");
        table.entries.emplace(key, value.get<std::string>());
    }
    return table;
}

std::optional<TextTable> TextTable::Load(const std::string& path) {
    const auto json = Engine::Assets::LoadJson(path);
    if (!json) return std::nullopt;  // the loader said why
    return FromJson(*json, path);
}

const std::string* TextTable::Find(std::string_view key) const {
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

void TextTable::KeepMatching(const TextTable& reference, const std::string& source) {
    std::erase_if(entries, [&](const auto& entry) {
        const std::string* expected = reference.Find(entry.first);
        if (!expected) {
            Engine::Log::Error("Text table " + source + ": \"" + entry.first + "\" is not a key of the game");
            return true;
        }
        // Sets are compared, so a translation may reorder or repeat placeholders: "{b} {a} {b}"
        // matches "{a} {b}".
        const auto wanted = Placeholders(*expected), found = Placeholders(entry.second);
        if (wanted == found) return false;
        Engine::Log::Error("Text table " + source + ": \"" + entry.first + "\" has the placeholders " +
                           Describe(found) + " instead of " + Describe(wanted));
        return true;
    });
}

std::set<std::string> TextTable::Placeholders(std::string_view text) {
    std::set<std::string> names;
    // The search resumes just after each brace, so in "{{a}" the first brace gives nothing and the
    // second gives "a".
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        if (const auto placeholder = PlaceholderAt(text, at)) names.emplace(placeholder->first);
    return names;
}

std::string TextTable::Fill(std::string_view text, const Args& args) {
    std::string out;
    // The end of the input already written out. A placeholder without a value does not move it, so
    // its braces are copied along with the text around it.
    std::size_t copied = 0;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const auto placeholder = PlaceholderAt(text, at);
        if (!placeholder) continue;
        const auto arg = std::find_if(args.begin(), args.end(), [&](const auto& a) { return a.first == placeholder->first; });
        if (arg == args.end()) continue;
        // In "COIN +{amount}!" with the value 50, the brace is at 6: "COIN +" and "50" are
        // appended and copied becomes 14, which leaves "!" for the final append.
        out.append(text.substr(copied, at - copied)).append(arg->second);
        copied = placeholder->second;
        // The loop searches from at + 1, so this makes it go on exactly at copied and find a
        // placeholder that follows directly.
        at = copied - 1;
    }
    return out.append(text.substr(copied));
}
