#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

// Questions a scripted tap asks of the UI, by object name.
class UiQuery {
public:
    // The screen-pixel centre of the active UI object with that name; among
    // several, the topmost one a tap would reach, else the topmost one.
    static std::optional<Vector2> FindTapTarget(const std::string& name);
    // A tap at the object's centre would reach it: it is active, its button
    // is interactable, its canvas groups let it catch presses and nothing
    // that catches presses lies above it there.
    static bool IsReachable(const std::string& name);
};

}  // namespace Engine
