#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/ValueTweenNode.h"

namespace Engine {

enum class RotateMode {
    Shortest,  // turns the short way round, never more than half a turn
    Direct,    // turns through every degree between the two numbers
};

// A handle to a value tween: float, int, Vector2, Vector3 or Color, reached
// through a getter and a setter. It plays on the next frame unless paused;
// eased OutQuad unless set otherwise. Shortcuts for the engine's objects
// (transforms, sprites, labels, canvas groups, audio) are built on To:
//     Tween::To<float>([=] { return group->Alpha(); }, [=](float a) { group->SetAlpha(a); }, 1.f, 0.25f)
//         .SetTarget(group).SetEase(Ease::Linear);
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    // From the getter's value when the tween first plays to `end`.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
    // From `from` to `to`, for values that have no getter.
    template <class T>
    static Tween FromTo(T from, T to, float duration, std::function<void(T)> setter);
    // An angle in degrees, turning as the mode says.
    static Tween ToAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                         float duration, RotateMode mode = RotateMode::Shortest);

    // The end is an offset from the start value.
    Tween& SetRelative(bool isRelative = true) { return Apply([&](TweenNode& n) { n.SetRelative(isRelative); }); }

private:
    explicit Tween(std::weak_ptr<TweenNode> node) : TweenOptions(std::move(node)) {}
    static Tween Register(std::shared_ptr<TweenNode> node);
    static bool HasAccessors(bool hasGetter, bool hasSetter);
};

template <class T>
Tween Tween::To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    if (!HasAccessors(static_cast<bool>(getter), static_cast<bool>(setter))) return {};
    return Register(std::make_shared<ValueTweenNode<T>>(std::move(getter), std::move(setter), end, duration));
}

template <class T>
Tween Tween::FromTo(T from, T to, float duration, std::function<void(T)> setter) {
    return To<T>([from] { return from; }, std::move(setter), to, duration);
}

}  // namespace Engine
