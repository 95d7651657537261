/*
 * Reads UTF-8 one code point at a time; `at` must lie inside the text, as its byte is read
 * unchecked.
 */
#include "engine/render/Utf8.h"

namespace Engine::Utf8 {

Step Decode(std::string_view text, std::size_t at) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, at + 1};
    const int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || lead >= 0xF5 || at + length > text.size()) return {kReplacement, at + 1};
    // Keeps the lead byte's payload bits: for E2 82 AC the mask is 0x0F, leaving 2, and the two
    // following bytes make it 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto part = static_cast<unsigned char>(text[at + i]);
        if ((part & 0xC0) != 0x80) return {kReplacement, at + 1};
        codePoint = (codePoint << 6) | (part & 0x3F);
    }
    const bool isOverlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    // Surrogates are refused too, being no characters of their own.
    if (isOverlong || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {kReplacement, at + 1};
    return {codePoint, at + length};
}

}  // namespace Engine::Utf8
