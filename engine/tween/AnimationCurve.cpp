/*
 * Evaluates keyed curves and builds them from JSON. FromJson checks every key before it constructs
 * anything, so one bad key rejects the whole list. Evaluate relies on keys_ being in time order,
 * which the constructor ensures, and blends the two keys around the time with Hermite.
 * EvaluateNormalized turns a fraction into a time first.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The range check comes before the later get<float>(), since a double beyond the float range has
// no defined conversion.
bool IsFloat(const nlohmann::json& number) {
    if (!number.is_number()) return false;
    const double value = number.get<double>();
    return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max();
}

std::optional<Keyframe> ParseKey(const nlohmann::json& key) {
    if (!key.is_array() || key.size() != 4 || !std::all_of(key.begin(), key.end(), IsFloat)) return std::nullopt;
    return Keyframe{key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>()};
}

std::optional<std::vector<Keyframe>> ParseKeys(const nlohmann::json& keys) {
    if (!keys.is_array() || keys.empty()) return std::nullopt;
    std::vector<Keyframe> parsed;
    for (const auto& key : keys) {
        auto keyframe = ParseKey(key);
        // Equal times pass and make a jump: at the shared time, between the outer keys, Evaluate
        // already uses the later key.
        if (!keyframe || (!parsed.empty() && keyframe->time < parsed.back().time)) return std::nullopt;
        parsed.push_back(*keyframe);
    }
    return parsed;
}

// Tangents are slopes per unit of time, so span scales them to the 0..1 range of s.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    if (span <= 0) return to.value;
    const float s = (time - from.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and a jump keeps its direction.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& keys) {
    if (auto parsed = ParseKeys(keys)) return AnimationCurve(std::move(*parsed));
    Log::Error("AnimationCurve: keys must be [[time, value, inTangent, outTangent], ...] in time order, got " +
               keys.dump() + "; using a linear curve");
    return Linear();
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written negated so that a NaN time also gives the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The time is now strictly between the first and last keys, so next is neither begin() nor
    // end().
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateNormalized(float fraction) const {
    if (keys_.empty()) return 0;
    if (!(fraction > 0)) return keys_.front().value;
    if (fraction >= 1) return keys_.back().value;
    const float first = keys_.front().time, last = keys_.back().time;
    // With keys from 2 to 6, a fraction of 0.25 reads time 3.
    return Evaluate(first + (last - first) * fraction);
}

}  // namespace Engine
