#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A loaded scene: its name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }
    SceneObject& CreateObject(std::string name);
    SceneObject* Find(const std::string& name) const;  // a root by name, or a path "root/child"

private:
    friend class SceneObject;
    friend class Runtime;
    void AddRoot(std::shared_ptr<SceneObject> object);
    std::shared_ptr<SceneObject> TakeRoot(SceneObject* object);

    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

// Builds a scene's objects, as an editor's scene file would.
using SceneBuilder = std::function<void(Scene&)>;

// An object template: code that builds an object subtree under a given root.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

}  // namespace Engine
