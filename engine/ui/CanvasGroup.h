#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class SceneObject;

// What the canvas groups above (and on) a UI object allow it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades and gates a UI subtree as one: its alpha multiplies the alpha of
// everything under it; a group that is not interactable makes the buttons
// under it ignore clicks; a group that does not block raycasts lets presses
// through everything under it. Nested groups combine, and an enclosing group
// that forbids something wins.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);
    // Bumped by every change of what the group allows (enabling it aside).
    unsigned Version() const { return version_; }

    // The state inside this group, given the state outside it.
    GroupState Combine(GroupState outside) const;
    // The combined state of every enabled group on `object` and its ancestors.
    static GroupState StateOf(const SceneObject& object);

private:
    void Touch();
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    unsigned version_ = 0;
};

// The groups on one object and its ancestors, for a component that asks
// every frame: found again only after the hierarchy changed anywhere (a
// component added or gone, a parent changed), combined at every ask.
class GroupChain {
public:
    GroupState StateOf(const SceneObject& object);

private:
    const SceneObject* object_ = nullptr;
    std::uint64_t hierarchyVersion_ = 0;
    std::vector<const CanvasGroup*> groups_;  // the object's own first
};

}  // namespace Engine
