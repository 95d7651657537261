/*
 * Lays a text out at one size, measures it, and goes down in size while it overflows its box. The
 * metrics come through a callback for each size tried, so nothing here opens a font.
 */
#include "engine/render/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LineBreaker.h"

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.92f;

FittedText LayOut(const FitRequest& request, int pixelSize, const FontMetrics& metrics) {
    const int outline = request.outlinePerPixel > 0
                            ? std::max(1, static_cast<int>(std::lround(request.outlinePerPixel * pixelSize)))
                            : 0;
    const bool isBoundedWidth = request.maxWidth > 0, isBoundedHeight = request.maxHeight > 0;
    // The outline comes off both sides before breaking, since it is added back to the width below;
    // 1 << 30 stands for no limit.
    const int wrapWidth = request.isWrapping && isBoundedWidth ? request.maxWidth - 2 * outline : 1 << 30;
    FittedText fitted;
    fitted.pixelSize = pixelSize;
    fitted.lines = LineBreaker::Break(request.text, wrapWidth, metrics.width);
    for (const std::string& line : fitted.lines) fitted.width = std::max(fitted.width, metrics.width(line));
    fitted.width += 2 * outline;
    fitted.height = metrics.height + static_cast<int>(fitted.lines.size() - 1) * metrics.lineSkip + 2 * outline;
    fitted.fits = (!isBoundedWidth || fitted.width <= request.maxWidth) &&
                  (!isBoundedHeight || fitted.height <= request.maxHeight);
    return fitted;
}

}  // namespace

std::optional<FittedText> TextFit::Fit(const FitRequest& request, const MetricsAt& metricsAt) {
    int size = std::max(1, request.pixelSize);
    std::optional<FittedText> best;
    // The size falls every round, so this ends at kMinPixelSize; a request already below that is
    // laid out once, not raised to it.
    while (true) {
        const auto metrics = metricsAt(size);
        if (!metrics) return best;
        best = LayOut(request, size, *metrics);
        if (best->fits || size <= kMinPixelSize) return best;
        // Straight to the size the overflow asks for when one line is too wide, then by steps.
        float scale = kShrinkStep;
        if (best->lines.size() == 1 && request.maxWidth > 0 && best->width > request.maxWidth)
            scale = std::min(scale, static_cast<float>(request.maxWidth) / best->width);
        size = std::max(kMinPixelSize, std::min(size - 1, static_cast<int>(size * scale)));
    }
}

}  // namespace Engine
