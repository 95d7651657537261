#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// One key of an animation curve: a value at a time, with the slopes the curve
// has as it arrives at the key and as it leaves it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr bool operator==(const Keyframe&) const = default;
};

// A curve drawn by keys, as an editor makes it: between two keys it is the
// cubic Hermite segment of their values and tangents; before the first key and
// after the last it holds their values. Tweens use one as an ease.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // put in time order

    // A straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();
    // Keys written as [[time, value, inTangent, outTangent], ...] in time order.
    // Anything else is logged and gives Linear(), so a bad data file still animates.
    static AnimationCurve FromJson(const nlohmann::json& keys);

    float Evaluate(float time) const;
    // The value at a fraction (0..1) of the span from the first key to the last;
    // this is how a tween reads a curve used as its ease.
    float EvaluateNormalized(float fraction) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool IsEmpty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
