/*
 * Keeps a scene's root objects: ownership enters through AddRoot and leaves through TakeRoot, and
 * lookups by path start from the list between them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
    auto object = std::make_shared<SceneObject>(std::move(name));
    SceneObject& ref = *object;
    AddRoot(std::move(object));
    return ref;
}

void Scene::AddRoot(std::shared_ptr<SceneObject> object) {
    object->parent_ = nullptr;
    object->RefreshActiveInHierarchy();
    object->SetSceneRecursive(this);
    roots_.push_back(std::move(object));
}

// Gives up the list's owning pointer, so the caller must keep it; null if the object is no root
// here.
std::shared_ptr<SceneObject> Scene::TakeRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    auto taken = std::move(*it);
    roots_.erase(it);
    SceneObject::NoteHierarchyChange();
    return taken;
}

SceneObject* Scene::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    // Roots may share a name, so one without the rest of the path does not end the search.
    for (const auto& root : roots_) {
        if (root->IsDestroyed() || root->Name() != first) continue;
        if (slash == std::string::npos) return root.get();
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace Engine
