#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Util {

// The button on the same scene object as a component that acts on it. A
// component placed on an object without one logs an error naming both and
// then does nothing.
class SiblingButton {
public:
    static Engine::Button* Of(const Engine::Component& user);
};

}  // namespace Util
