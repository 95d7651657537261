#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// The readable name of a type ("AudioManager"), for messages.
std::string DemangledTypeName(const std::type_info& type);

// Base of the manager components that exist once. The first one created
// registers itself; any later one destroys its own scene object and reports
// it through isCreated, so the derived creation step can skip its set-up.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The registered T, else the first T found in the loaded scenes, else none
    // (with a warning, since the caller expected one to exist).
    static T* Instance() {
        if (!IsRegistered()) instance = FindInLoadedScenes();
        if (!IsRegistered()) Engine::Log::Warning(DemangledTypeName(typeid(T)) + "is nothing");
        return IsRegistered() ? instance.Get() : nullptr;
    }

protected:
    void Awake() override { CheckInstance(); }

    bool CheckInstance() {
        if (!IsRegistered()) {
            instance = Engine::Ref<T>(static_cast<T*>(this));
            return true;
        }
        if (instance.Get() != this) {
            Engine::Destroy(&Object());
            isCreated = true;
            return false;
        }
        return true;
    }

    // The creation step shared by the persistent managers: register, and keep
    // the object across scene changes unless it is a duplicate on its way out.
    bool RegisterPersistent() {
        SingletonComponent::Awake();
        if (isCreated) return false;
        Object().MarkSurvivesSceneChanges();
        return true;
    }

    bool isCreated = false;

private:
    // A manager whose object is already on its way out counts as none.
    static bool IsAlive(const T* candidate) { return candidate && !candidate->Object().IsDestroyed(); }
    static bool IsRegistered() { return IsAlive(instance.Get()); }

    static Engine::Ref<T> FindInLoadedScenes() {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (!runtime) return {};
        for (T* candidate : runtime->FindObjectsOfType<T>())
            if (IsAlive(candidate) && !candidate->isCreated) return Engine::Ref<T>(candidate);
        return {};
    }

    static inline Engine::Ref<T> instance;
};
