#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace MainGame {

// The remaining lives, shown as one icon per life in the row its object lays out.
class Life : public Engine::Component {
public:
    static constexpr int MaxLife = 4;
    static constexpr int MinLife = 0;

    // Editor-set: one life icon.
    Engine::Template lifeElementTemplate;

    int RemainNum() const { return remainNum; }
    // The icons, oldest first.
    const std::vector<Engine::Ref<Engine::SceneObject>>& LifeElements() const { return lifeElements; }

    // RemainNum := 0, then `life` times Add. Icons still shown stay.
    void Initialize(int life);
    // One more life, unless that passes MaxLife.
    void Add();
    // One life less, unless that goes below MinLife.
    void Reduce();

private:
    void CreateElement();
    void DestroyElement();

    std::vector<Engine::Ref<Engine::SceneObject>> lifeElements;
    int remainNum = 0;
};

}  // namespace MainGame
