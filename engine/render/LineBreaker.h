#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where a line of text may end: at a space between words, and in Japanese
// (or Chinese) between any two characters, except before small kana, the
// long-vowel mark or closing punctuation, and after an opening bracket.
class LineBreaker {
public:
    using Measure = std::function<int(std::string_view)>;

    // The text in lines (a '\n' always ends one) no wider than `maxWidth`
    // where the rules allow it; a word wider than that keeps a line of its
    // own, wider than asked: the caller shrinks the text instead of cutting it.
    static std::vector<std::string> Break(std::string_view text, int maxWidth, const Measure& width);
    static bool IsBreakAllowed(char32_t before, char32_t after);
};

}  // namespace Engine
