#pragma once
#include <cstddef>
#include <string_view>

namespace Engine::Utf8 {

// The code point that starts at `at`, and the byte after it. A malformed or
// cut sequence reads as one U+FFFD per byte, so hostile text never stalls.
struct Step {
    char32_t codePoint;
    std::size_t next;
};
Step Decode(std::string_view text, std::size_t at);

}  // namespace Engine::Utf8
