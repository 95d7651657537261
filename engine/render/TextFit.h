#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A font's measures at one pixel size.
struct FontMetrics {
    std::function<int(std::string_view)> width;  // of one line
    int height = 0;                              // of one line
    int lineSkip = 0;                            // from one line's top to the next
};

// What a text must fit: a box in output pixels (0: unbounded that way).
struct FitRequest {
    std::string text;
    int pixelSize = 0;        // the size asked for; the fit never grows it
    int maxWidth = 0, maxHeight = 0;
    bool isWrapping = false;  // lines may break to fit the width
    float outlinePerPixel = 0;  // the outline's width per pixel of size, on every side
};

struct FittedText {
    int pixelSize = 0;
    std::vector<std::string> lines;
    int width = 0, height = 0;  // of the lines, outline included
    bool fits = true;           // false: even the smallest size overflows
};

// Shrinks a text (and, when it may, wraps it) until it fits its box.
class TextFit {
public:
    static constexpr int kMinPixelSize = 6;
    using MetricsAt = std::function<std::optional<FontMetrics>(int pixelSize)>;

    // None when the font has no metrics at the size asked for.
    static std::optional<FittedText> Fit(const FitRequest& request, const MetricsAt& metricsAt);
};

}  // namespace Engine
