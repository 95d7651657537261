#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

// A tween of one property of a component, through its getter and setter,
// targeting the component so it stops once the component is destroyed.
template <class Value, class Owner>
Tween ComponentTween(Owner& component, Value (Owner::*get)() const, void (Owner::*set)(Value), Value end,
                     float duration) {
    Owner* owner = &component;
    Tween tween = Tween::To<Value>([owner, get] { return (owner->*get)(); },
                                   [owner, set](Value value) { (owner->*set)(value); }, end, duration);
    if (auto target = component.weak_from_this(); !target.expired()) tween.SetTarget(target);
    return tween;
}

}  // namespace Engine
