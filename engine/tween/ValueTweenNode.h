#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

// A tween of one value reached through a getter and a setter. The start is
// read when the tween first plays, so a tween built now and played later
// starts from where the value is then; later loops and restarts reuse it.
template <class T>
class ValueTweenNode : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweenNode(Getter getter, Setter setter, T end, float duration)
        : TweenNode(duration), getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end) {}

protected:
    // The end actually reached from a start; relative tweens add the setting to it.
    virtual T ResolveEnd(T start, T endSetting) const {
        return IsRelative() ? TweenValue::Offset(start, endSetting) : endSetting;
    }

    void Startup() override {
        start_ = getter_();
        end_ = ResolveEnd(start_, endSetting_);
    }

    bool SweepContent(Playhead to) override {
        Apply(to);
        return !IsKilled();
    }

    void PlaceContent(Playhead at) override { Apply(at); }

private:
    void Apply(Playhead at) {
        const float eased = EasedFraction(ContentFraction(at));
        // The ends are set exactly, not interpolated, so a finished tween leaves no rounding behind.
        if (eased == 1) setter_(end_);
        else if (eased == 0) setter_(start_);
        else setter_(TweenValue::Interpolate(start_, end_, eased));
    }

    Getter getter_;
    Setter setter_;
    T endSetting_;
    T start_{};
    T end_{};
};

}  // namespace Engine
