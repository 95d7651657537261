#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;

// A behaviour attached to a scene object. The runtime calls the steps in this
// order: Awake (creation, once), OnEnable, Start (before the first Update),
// FixedUpdate (each physics step), Update, LateUpdate, OnDisable, OnDestroy.
// Most components have no per-frame steps: the base FixedUpdate, Update and
// LateUpdate do nothing but tell the runtime so, which then leaves the
// component out of that step's walk. An override never calls them. A step
// reaches only components started, enabled and active, in the order they
// were added.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines run on this component and end with it (destroyed or its object deactivated).
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    // Scripted runs dump the live scene controllers: a controller names itself
    // and writes its properties (name: value) into `out`.
    virtual const char* StateName() const { return nullptr; }
    virtual void WriteState(nlohmann::ordered_json& out) const;

    // A text message sent to this component's object by name (outside services
    // report their events this way); delivered between frames.
    virtual void OnMessage(const std::string& /*method*/, const std::string& /*text*/) {}

    // The object (or an ancestor) was moved under another parent.
    virtual void OnTransformParentChanged() {}

    // Physics reports, delivered after the simulation step, never from inside it.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable was called and OnDisable is owed
    bool destroyed_ = false;
    std::uint8_t stepsWithout_ = 0;  // the steps (Runtime::Step bits) whose base did nothing here
    bool isStepping_ = false;        // in the runtime's lists of the steps it has
    std::uint64_t order_ = 0;        // when it was added: the steps' order
};

}  // namespace Engine
