#include "engine/ui/UiTree.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

Graphic* EnabledGraphic(const SceneObject& object) {
    Graphic* graphic = object.GetComponent<Graphic>();
    return graphic && graphic->Enabled() ? graphic : nullptr;
}

GroupState GroupInside(const SceneObject& object, GroupState outside) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group ? group->Combine(outside) : outside;
}

// An object without a rectangle shares its parent's, moved by its Transform.
Affine2D ToParent(const SceneObject& object, const RectTransform* rect, const Rect& parentRect) {
    if (rect) return rect->ToParent(parentRect);
    const Transform& transform = object.GetTransform();
    const Vector3 scale = transform.LocalScale();
    return Affine2D::TRS(transform.LocalPosition().XY(), transform.LocalRotationZ(), {scale.x, scale.y});
}

void CollectChildren(const UiNode& parent, std::vector<UiNode>& out) {
    SceneObject& owner = *parent.object;
    if (LayoutGroup* layout = owner.GetComponent<LayoutGroup>(); layout && layout->Enabled())
        layout->Arrange(owner, parent.rect);
    for (const auto& child : owner.Children()) {
        if (child->IsDestroyed() || !child->ActiveSelf() || child->GetComponent<Canvas>()) continue;
        const RectTransform* rect = child->GetComponent<RectTransform>();
        UiNode node;
        node.object = child.get();
        node.graphic = EnabledGraphic(*child);
        node.rect = rect ? rect->LocalRect(parent.rect) : parent.rect;
        node.toScreen = parent.toScreen * ToParent(*child, rect, parent.rect);
        node.group = GroupInside(*child, parent.group);
        node.canvasScale = parent.canvasScale;
        out.push_back(node);
        CollectChildren(node, out);
    }
}

}  // namespace

Vector2 UiNode::ScreenCentre() const { return toScreen.Apply({rect.x + rect.width / 2, rect.y + rect.height / 2}); }

bool UiNode::Contains(Vector2 screen) const {
    const auto toLocal = toScreen.Inverse();
    return toLocal && rect.Contains(toLocal->Apply(screen));
}

void UiTree::Collect(Canvas& canvas, std::vector<UiNode>& out) {
    const float scale = canvas.Scale();
    const Vector2 size = canvas.Size();
    UiNode root;
    root.object = &canvas.Object();
    root.graphic = EnabledGraphic(*root.object);
    root.rect = {0, 0, size.x, size.y};
    root.toScreen = {scale, 0, 0, -scale, 0, static_cast<float>(Screen::Height())};
    root.group = CanvasGroup::StateOf(*root.object);
    root.canvasScale = scale;
    out.push_back(root);
    CollectChildren(root, out);
}

std::vector<UiNode> UiTree::CollectAll() {
    std::vector<UiNode> nodes;
    for (Canvas* canvas : Canvas::InDrawOrder()) Collect(*canvas, nodes);
    return nodes;
}

}  // namespace Engine
