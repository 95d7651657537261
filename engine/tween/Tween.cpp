/*
 * Makes value tweens and hands them to the current manager. The accessors are checked first; then
 * Register gives the manager the node and the caller a weak handle.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Resolves its end once the start is known, so "the short way" is measured
// from where the angle really is when the tween starts.
class ShortestAngleNode final : public ValueTweenNode<float> {
public:
    using ValueTweenNode::ValueTweenNode;

protected:
    float ResolveEnd(float start, float endSetting) const override {
        const float end = ValueTweenNode::ResolveEnd(start, endSetting);
        // fmod drops whole turns and keeps the sign; the branches then bring the rest above -180
        // and up to 180. From 10 to 350 the difference of 340 becomes -20, so the tween ends at
        // -10.
        float turn = std::fmod(end - start, 360.f);
        if (turn > 180) turn -= 360;
        else if (turn <= -180) turn += 360;
        return start + turn;
    }
};

}  // namespace

Tween Tween::ToAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                     float duration, RotateMode mode) {
    if (mode == RotateMode::Direct) return To<float>(std::move(getter), std::move(setter), endDegrees, duration);
    if (!HasAccessors(static_cast<bool>(getter), static_cast<bool>(setter))) return {};
    return Register(std::make_shared<ShortestAngleNode>(std::move(getter), std::move(setter), endDegrees, duration));
}

Tween Tween::Register(std::shared_ptr<TweenNode> node) {
    // Made before the node is moved away below; being weak, it lets the tween outlive the handle.
    Tween handle(node);
    TweenManager::Current().Add(std::move(node));
    return handle;
}

bool Tween::HasAccessors(bool hasGetter, bool hasSetter) {
    if (hasGetter && hasSetter) return true;
    Log::Error("Tween: a value tween needs both a getter and a setter; none was made");
    return false;
}

}  // namespace Engine
