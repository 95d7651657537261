#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

// A node of a scene: a name, a tag, an active flag, a transform, children and
// components. Its scene (or its parent) owns it; it owns its components.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // Kept up to date by every activation and reparenting: read each frame by every step.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    Scene* GetScene() const { return scene_; }
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    // Creates a child object (its components' Awake runs as they are added).
    SceneObject& CreateChild(std::string name);
    // Moves this object under a new parent (none: a root of its scene).
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // A direct child by name, or a path of names separated by "/".
    SceneObject* Find(const std::string& path) const;
    SceneObject* FindInDescendants(const std::string& name);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Keeps the object (moved to the root of the survivors) across scene changes.
    void MarkSurvivesSceneChanges();
    bool IsDestroyed() const { return destroyed_; }

    // Changes whenever any object anywhere gains or loses a child, a component
    // or its activity, or is destroyed: what is kept from walking a hierarchy
    // (the laid-out UI tree) is good while this stays the same.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }

private:
    friend class Scene;
    friend class Runtime;
    void Attach(std::shared_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    void NotifyActivation(bool becameActive);
    void NotifyParentChanged();
    void RefreshActiveInHierarchy();
    Component* CachedLookup(const std::type_info& type) const;
    void CacheLookup(const std::type_info& type, Component* found) const;
    void ForgetLookups() const {
        lookups_.clear();
        NoteHierarchyChange();
    }
    static void NoteHierarchyChange() { ++hierarchyVersion_; }
    // Marks a looked-up absence in the cache.
    static Component* kNoComponent() { return reinterpret_cast<Component*>(alignof(Component)); }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    // GetComponent's answers by type (none included), forgotten whenever a component comes or goes.
    mutable std::vector<std::pair<const std::type_info*, Component*>> lookups_;
    static inline std::uint64_t hierarchyVersion_ = 0;
};

// Destruction takes effect at the end of the frame.
void Destroy(SceneObject* object);
void Destroy(Component* component);

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    if (Component* cached = CachedLookup(typeid(T))) return cached == kNoComponent() ? nullptr : static_cast<T*>(cached);
    T* found = nullptr;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                found = typed;
                break;
            }
    CacheLookup(typeid(T), found);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : children_)
        for (T* below : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(below);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* found = o->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace Engine
