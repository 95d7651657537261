/*
 * Finds the graphic under a screen point and the button its press belongs to. The nodes must be in
 * drawing order, since the search runs from the end and stops at the first match.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace Engine {

std::optional<UiHit> UiRaycaster::Raycast(Vector2 screen) { return Raycast(UiTree::CollectAll(), screen); }

std::optional<UiHit> UiRaycaster::Raycast(const std::vector<UiNode>& nodes, Vector2 screen) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& node = *it;
        if (!node.graphic || !node.graphic->RaycastTarget() || !node.group.blocksRaycasts) continue;
        // A graphic with no button above it still ends the search, with a null receiver, and so
        // shields what lies below.
        if (node.Contains(screen)) return UiHit{node.object, ReceiverOf(*node.object)};
    }
    return std::nullopt;
}

Button* UiRaycaster::ReceiverOf(const SceneObject& object) {
    // A disabled button is passed over and the climb goes on; an enabled one is returned even if
    // it isn't interactable.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (Button* button = o->GetComponent<Button>(); button && button->Enabled()) return button;
    return nullptr;
}

}  // namespace Engine
