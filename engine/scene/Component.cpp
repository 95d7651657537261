/*
 * Ties a component's enabled flag to its OnEnable and OnDisable calls, and passes its routines to
 * the current Runtime. Without a Runtime, starting gives an empty handle and stopping does
 * nothing.
 */
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Component::~Component() = default;

// These bodies run when a subclass does not override the step, and tell the Runtime that it goes
// unused.
void Component::FixedUpdate() { Runtime::NoteStepUnused(*this, Runtime::kFixedStep); }
void Component::Update() { Runtime::NoteStepUnused(*this, Runtime::kUpdateStep); }
void Component::LateUpdate() { Runtime::NoteStepUnused(*this, Runtime::kLateStep); }

Transform& Component::GetTransform() const { return object_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime::NoteStepping(*this);
    // Before waking, or under an inactive object, only the flag changes and no callback runs.
    if (!awoken_ || destroyed_ || !object_->ActiveInHierarchy()) return;
    if (enabled && !enableNotified_) {
        // Set before the call, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enableNotified_ = true;
        OnEnable();
    } else if (!enabled && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    Runtime* runtime = Runtime::Current();
    // The component's own enabled flag is not asked here: a disabled one can start routines while
    // its object is active.
    if (!runtime || destroyed_ || !object_->ActiveInHierarchy()) return {};
    return runtime->StartRoutine(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Runtime* runtime = Runtime::Current()) runtime->StopRoutine(this, handle);
}

void Component::StopRoutine(const std::string& name) {
    if (Runtime* runtime = Runtime::Current()) runtime->StopRoutine(this, name);
}

void Component::StopAllRoutines() {
    if (Runtime* runtime = Runtime::Current()) runtime->StopAllRoutines(this);
}

void Component::WriteState(nlohmann::ordered_json&) const {}

}  // namespace Engine
