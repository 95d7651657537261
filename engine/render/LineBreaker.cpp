/*
 * Wraps UTF-8 text greedily into lines using a width function supplied by the caller. Break splits
 * the text at '\n' and hands each paragraph to BreakParagraph. That collects the allowed break
 * offsets first, then extends the current line from one to the next until it grows too wide.
 * Offsets are in bytes and come from decoding whole characters, so a cut never lands inside one.
 */
#include "engine/render/LineBreaker.h"

#include <cstddef>

#include "engine/render/Utf8.h"

namespace Engine {
namespace {

// U+3000 also lies within IsIdeographic's ranges, so IsBreakAllowed has to rule out a following
// space before it looks at those.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Kana, CJK punctuation, ideographs and full-width forms: no spaces between words.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

constexpr std::u32string_view kNoLineStart =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ーゝゞヽヾ々゛゜、。，．・：；？！…‥）」』】〕〉》〗〙〛”’"
    U"！？），．：；］｝"
    U")]},.:;!?%";
constexpr std::u32string_view kNoLineEnd = U"（「『【〔〈《〖〘〚“‘（［｛([{";

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (text.size() >= 3 && text.substr(text.size() - 3) == "\u3000") text.remove_suffix(3);
    return text;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const Utf8::Step step = Utf8::Decode(text, at);
        if (!IsSpace(step.codePoint)) break;
        at = step.next;
    }
    return at;
}

// Byte offsets in a paragraph where a line may end, and its end.
std::vector<std::size_t> BreakOffsets(std::string_view paragraph) {
    std::vector<std::size_t> offsets;
    char32_t before = 0;
    for (std::size_t at = 0; at < paragraph.size();) {
        const Utf8::Step step = Utf8::Decode(paragraph, at);
        if (at > 0 && LineBreaker::IsBreakAllowed(before, step.codePoint)) offsets.push_back(at);
        before = step.codePoint;
        at = step.next;
    }
    offsets.push_back(paragraph.size());
    return offsets;
}

void BreakParagraph(std::string_view paragraph, int maxWidth, const LineBreaker::Measure& width,
                    std::vector<std::string>& lines) {
    const std::vector<std::size_t> offsets = BreakOffsets(paragraph);
    std::size_t start = 0;
    std::size_t fitted = 0;  // the furthest break that still fits, 0 for none yet
    // With one unit per character and maxWidth 5, "aa bb cc" has offsets 3, 6 and 8. The first two
    // fit, 8 does not, so "aa bb" is cut at 6 and 8 is measured again from there.
    for (std::size_t i = 0; i < offsets.size();) {
        const std::size_t end = offsets[i];
        if (end <= start) {
            ++i;
            continue;
        }
        // Measured without trailing spaces, so the space at a break cannot push a line over the
        // limit.
        if (width(TrimSpaces(paragraph.substr(start, end - start))) <= maxWidth) {
            fitted = end;
            ++i;
            continue;
        }
        // Too wide: end the line at the last break that fitted, or here when none did.
        const std::size_t cut = fitted > start ? fitted : end;
        lines.emplace_back(TrimSpaces(paragraph.substr(start, cut - start)));
        start = SkipSpaces(paragraph, cut);
        // After a cut at an earlier break, i stays put so that the same offset is tried against
        // the new start. That start has reached `fitted`, so a second failure cuts at `end` and
        // the loop still advances.
        if (cut == end) ++i;
    }
    if (start < paragraph.size()) lines.emplace_back(TrimSpaces(paragraph.substr(start)));
}

}  // namespace

bool LineBreaker::IsBreakAllowed(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    // These bans come before the permissions below: a space followed by "!" still gives no break.
    if (IsIn(kNoLineStart, after) || IsIn(kNoLineEnd, before)) return false;
    return IsSpace(before) || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<std::string> LineBreaker::Break(std::string_view text, int maxWidth, const Measure& width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        const std::size_t before = lines.size();
        BreakParagraph(paragraph, maxWidth, width, lines);
        // An empty paragraph adds nothing itself, so its blank line is added here: "a\n\nb" gives
        // three lines and empty text gives one.
        if (lines.size() == before) lines.emplace_back();
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace Engine
