/*
 * Sorts the keys once at construction, so that Evaluate can find the pair around a time in a
 * single forward scan.
 */
#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace Engine {

ColorGradient::ColorGradient(std::vector<ColorKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and make a hard step from the first's
    // colour to the last's.
    std::stable_sort(keys_.begin(), keys_.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    if (time <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const ColorKey& to = keys_[i];
        if (time > to.time) continue;
        const ColorKey& from = keys_[i - 1];
        const float span = to.time - from.time;
        return span > 0 ? Lerp(from.color, to.color, (time - from.time) / span) : to.color;
    }
    return keys_.back().color;
}

}  // namespace Engine
