/*
 * Keeps the object tree, its stored activity flags and the component callbacks in step. A change
 * of activity or parent first rewires links and flags, then RefreshActiveInHierarchy recomputes
 * the subtree, and only after that does NotifyActivation call into components, so callbacks see a
 * finished tree. Waking components and destroying things is left to the current Runtime, when
 * there is one.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}
SceneObject::~SceneObject() { NoteHierarchyChange(); }

// Parent before children: each child reads its parent's fresh flag. Calls no activation callbacks
// itself; SetActive and SetParent follow with NotifyActivation when the effective state flips.
void SceneObject::RefreshActiveInHierarchy() {
    NoteHierarchyChange();
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (const auto& component : components_) Runtime::NoteStepping(*component);
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

// Null means the type has not been looked up since the cache was last cleared; a known absence
// comes back as the kNoComponent marker, which must not be dereferenced.
Component* SceneObject::CachedLookup(const std::type_info& type) const {
    for (const auto& [cachedType, component] : lookups_)
        if (*cachedType == type) return component ? component : kNoComponent();
    return nullptr;
}

void SceneObject::CacheLookup(const std::type_info& type, Component* found) const { lookups_.emplace_back(&type, found); }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the flag is stored but the effective state stays false, so no
    // callbacks run until the parent is activated.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (parentActive && !destroyed_) NotifyActivation(active);
}

// Walks the subtree whose activity in the hierarchy just changed.
void SceneObject::NotifyActivation(bool becameActive) {
    Runtime* runtime = Runtime::Current();
    // Iterates over a copy, since a callback may add components and so reallocate the live list.
    for (const auto& component : std::vector(components_)) {
        if (component->destroyed_) continue;
        if (becameActive) {
            if (runtime && runtime->IsBuilding() && !component->awoken_) continue;  // awoken when the build ends
            if (runtime) runtime->Awaken(component.get());
        } else {
            if (component->enableNotified_) {
                // Cleared before the call, so a nested deactivation from inside OnDisable does not
                // call it a second time.
                component->enableNotified_ = false;
                component->OnDisable();
            }
            if (runtime) runtime->StopAllRoutines(component.get());
        }
    }
    // A child switched off itself was inactive before and stays so; its subtree has nothing to
    // report.
    for (const auto& child : std::vector(children_))
        if (child->activeSelf_ && !child->destroyed_) child->NotifyActivation(becameActive);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_shared<SceneObject>(std::move(name));
    child->parent_ = this;
    child->activeInHierarchy_ = activeInHierarchy_;
    child->SetSceneRecursive(scene_);
    SceneObject& ref = *child;
    children_.push_back(std::move(child));
    NoteHierarchyChange();
    return ref;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SceneObject \"" + name_ + "\" cannot become a child of its own descendant");
            return;
        }
    // World values are read while the old parent chain is still in place, because they are derived
    // from it.
    const Vector3 position = transform_.Position();
    const float rotation = transform_.RotationZ();
    const Vector3 scale = transform_.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    // Holds ownership between the two lists; erasing the old entry without it could destroy this
    // object mid-call.
    std::shared_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        if (it != siblings.end()) {
            self = std::move(*it);
            siblings.erase(it);
        }
    } else if (scene_) {
        self = scene_->TakeRoot(this);
    }
    if (!self) self = shared_from_this();

    if (parent) {
        parent_ = parent;
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        Scene* target = scene_;
        if (!target && Runtime::Current()) target = Runtime::Current()->ActiveScene();
        if (target) target->AddRoot(std::move(self));
        parent_ = nullptr;
    }
    RefreshActiveInHierarchy();

    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotationZ(rotation);
        // Local scale is world scale over the new parent's: 2 under a parent of 4 becomes 0.5. A
        // zero parent axis keeps the world value.
        const Vector3 parentScale = parent ? parent->transform_.LossyScale() : Vector3{1, 1, 1};
        auto divide = [](float v, float by) { return by != 0 ? v / by : v; };
        transform_.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)});
    }
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive && !destroyed_) NotifyActivation(isActive);
    NotifyParentChanged();
}

// Reaches the whole subtree, inactive objects included, but only components already awoken.
void SceneObject::NotifyParentChanged() {
    for (const auto& component : std::vector(components_))
        if (!component->destroyed_ && component->awoken_) component->OnTransformParentChanged();
    for (const auto& child : std::vector(children_)) child->NotifyParentChanged();
}

SceneObject* SceneObject::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->destroyed_ || child->name_ != first) continue;
        if (slash == std::string::npos) return child.get();
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Depth first: a match deep under the first child wins over a later direct child.
SceneObject* SceneObject::FindInDescendants(const std::string& name) {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child.get();
        if (SceneObject* found = child->FindInDescendants(name)) return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->object_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Must come before Awaken: a cached absence would otherwise hide the new component from a
    // GetComponent call made in its Awake.
    ForgetLookups();
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    runtime->Register(raw);
    // During a build, waking is queued; otherwise a component on an inactive object waits for
    // NotifyActivation.
    if (runtime->IsBuilding())
        runtime->QueueAwake(raw);
    else if (ActiveInHierarchy())
        runtime->Awaken(raw);
}

void SceneObject::MarkSurvivesSceneChanges() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    // Scenes list only roots, so the topmost ancestor moves and takes this object's whole tree
    // along.
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &runtime->Survivors()) return;
    std::shared_ptr<SceneObject> taken = root->scene_ ? root->scene_->TakeRoot(root) : nullptr;
    if (!taken) taken = root->shared_from_this();
    runtime->Survivors().AddRoot(std::move(taken));
}

void Destroy(SceneObject* object) {
    if (object && Runtime::Current()) Runtime::Current()->ScheduleDestroy(object);
}

void Destroy(Component* component) {
    if (component && Runtime::Current()) Runtime::Current()->ScheduleDestroy(component);
}

}  // namespace Engine
