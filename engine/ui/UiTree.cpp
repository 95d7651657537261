/*
 * Flattens the objects under a canvas into a list of nodes in drawing order, with rectangle,
 * screen transform, group state and graphic worked out. Collect caches this in the canvas's
 * UiShape at two levels: CurrentShape rebuilds the entries when the hierarchy version moves, and
 * versions kept in the entries decide which nodes are computed again. A node is settled before its
 * layout group arranges its children, and parents come before children, so changes flow down in
 * one pass.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

UiShape::Entry EntryOf(SceneObject& object, int parent) {
    object.GetTransform().WatchForLayout();
    UiShape::Entry entry;
    entry.object = &object;
    entry.parent = parent;
    entry.rect = object.GetComponent<RectTransform>();
    entry.graphic = object.GetComponent<Graphic>();
    entry.group = object.GetComponent<CanvasGroup>();
    entry.layout = object.GetComponent<LayoutGroup>();
    return entry;
}

// Parents before children, later siblings after earlier ones: the drawing order.
void AddChildren(int parent, std::vector<UiShape::Entry>& entries) {
    // Refers to the object, not its entry: push_back in the loop may move the entries.
    SceneObject& owner = *entries[static_cast<std::size_t>(parent)].object;
    for (const auto& child : owner.Children()) {
        // A child canvas is left out with everything under it; CollectAll gets its canvases from
        // Canvas::InDrawOrder.
        if (child->IsDestroyed() || !child->ActiveSelf() || child->GetComponent<Canvas>()) continue;
        entries.push_back(EntryOf(*child, parent));
        AddChildren(static_cast<int>(entries.size()) - 1, entries);
    }
}

UiShape& CurrentShape(Canvas& canvas) {
    UiShape& shape = canvas.Shape();
    const std::uint64_t version = SceneObject::HierarchyVersion();
    if (shape.isBuilt && shape.hierarchyVersion == version) return shape;
    shape.entries.clear();
    shape.entries.push_back(EntryOf(canvas.Object(), -1));
    AddChildren(0, shape.entries);
    shape.hierarchyVersion = version;
    shape.isBuilt = true;
    shape.isLaidOut = false;
    return shape;
}

// A disabled graphic becomes null while its node stays, since children still need the node as
// parent.
Graphic* Enabled(Graphic* graphic) { return graphic && graphic->Enabled() ? graphic : nullptr; }

// An object without a rectangle shares its parent's, moved by its Transform.
Affine2D ToParent(const SceneObject& object, const RectTransform* rect, const Rect& parentRect) {
    if (rect) return rect->ToParent(parentRect);
    const Transform& transform = object.GetTransform();
    const Vector3 scale = transform.LocalScale();
    return Affine2D::TRS(transform.LocalPosition().XY(), transform.LocalRotationZ(), {scale.x, scale.y});
}

// What a node was worked out from, as versions: its rectangle, its own
// Transform (its parent's changes reach it through the parent's node) and its
// canvas group.
bool HasChanged(const UiShape::Entry& entry) {
    if (!entry.isLaidOut) return true;
    if (entry.transformVersion != entry.object->GetTransform().OwnVersion()) return true;
    if (entry.rect && entry.rectVersion != entry.rect->Version()) return true;
    return entry.group && (entry.groupVersion != entry.group->Version() || entry.isGroupEnabled != entry.group->Enabled());
}

void Remember(UiShape::Entry& entry) {
    entry.transformVersion = entry.object->GetTransform().OwnVersion();
    if (entry.rect) entry.rectVersion = entry.rect->Version();
    if (entry.group) {
        entry.groupVersion = entry.group->Version();
        entry.isGroupEnabled = entry.group->Enabled();
    }
    entry.isLaidOut = true;
}

// Used for the root, which is built anew on each pass and so is compared by value. The graphic is
// left out because a change of it moves nothing below.
bool IsSameLayout(const UiNode& a, const UiNode& b) {
    const Affine2D& m = a.toScreen;
    const Affine2D& n = b.toScreen;
    return a.rect == b.rect && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx &&
           m.ty == n.ty && a.group.alpha == b.group.alpha && a.group.interactable == b.group.interactable &&
           a.group.blocksRaycasts == b.group.blocksRaycasts && a.canvasScale == b.canvasScale;
}

// A layout group places its children before their rectangles are read.
void Arrange(const UiShape::Entry& entry, const UiNode& node) {
    if (entry.layout && entry.layout->Enabled()) entry.layout->Arrange(*entry.object, node.rect);
}

// Nothing any entry was worked out from changed since the last pass, so its
// layout groups would place their children where they are. Enabling a group
// or a layout group is not versioned: that is asked.
bool IsStill(const UiShape& shape) {
    if (!shape.isLaidOut || shape.layoutVersion != Transform::LayoutVersion() || shape.entries[0].hasMoved) return false;
    return std::all_of(shape.entries.begin() + 1, shape.entries.end(), [](const UiShape::Entry& entry) {
        return (!entry.group || entry.isGroupEnabled == entry.group->Enabled()) &&
               (!entry.layout || entry.isLayoutEnabled == entry.layout->Enabled());
    });
}

void KeepLayout(UiShape& shape, std::vector<UiNode>& out) {
    for (std::size_t i = 1; i < shape.entries.size(); ++i) {
        UiShape::Entry& entry = shape.entries[i];
        entry.hasMoved = false;
        // Asked again even when the layout is kept, so switching a graphic on or off shows at
        // once.
        entry.laidOut.graphic = Enabled(entry.graphic);
        out.push_back(entry.laidOut);
    }
}

}  // namespace

Vector2 UiNode::ScreenCentre() const { return toScreen.Apply({rect.x + rect.width / 2, rect.y + rect.height / 2}); }

bool UiNode::Contains(Vector2 screen) const {
    // A transform without an inverse, such as one scaled to zero, contains no point.
    const auto toLocal = toScreen.Inverse();
    return toLocal && rect.Contains(toLocal->Apply(screen));
}

void UiTree::Collect(Canvas& canvas, std::vector<UiNode>& out) {
    UiShape& shape = CurrentShape(canvas);
    const float scale = canvas.Scale();
    const Vector2 size = canvas.Size();
    // The list may already hold other canvases' nodes, so entry i of this shape lands at out[first
    // + i].
    const std::size_t first = out.size();
    UiNode root;
    root.object = &canvas.Object();
    root.graphic = Enabled(shape.entries[0].graphic);
    root.rect = {0, 0, size.x, size.y};
    // Canvas y points up and screen y down: at scale 2 on a screen 1000 high, canvas point (10,
    // 100) lands at (20, 800).
    root.toScreen = {scale, 0, 0, -scale, 0, static_cast<float>(Screen::Height())};
    root.group = CanvasGroup::StateOf(*root.object);
    root.canvasScale = scale;
    UiShape::Entry& rootEntry = shape.entries[0];
    rootEntry.hasMoved = !rootEntry.isLaidOut || !IsSameLayout(root, rootEntry.laidOut);
    rootEntry.laidOut = root;
    rootEntry.isLaidOut = true;
    out.push_back(root);
    // What this pass's own layout groups change is looked at again by the next.
    const std::uint64_t seen = Transform::LayoutVersion();
    // Has to run before IsStill: if the root's group moves a child, the layout version moves too
    // and the full pass follows.
    Arrange(rootEntry, root);
    if (IsStill(shape)) {
        KeepLayout(shape, out);
        return;
    }
    for (std::size_t i = 1; i < shape.entries.size(); ++i) {
        UiShape::Entry& entry = shape.entries[i];
        const std::size_t parentIndex = static_cast<std::size_t>(entry.parent);
        // Read after the parent's layout group has placed it.
        if (shape.entries[parentIndex].hasMoved || HasChanged(entry)) {
            // Parents precede children, so this element exists. The reference must not be used
            // after the push_back below, which may reallocate.
            const UiNode& parent = out[first + parentIndex];
            UiNode& node = entry.laidOut;
            node.object = entry.object;
            node.rect = entry.rect ? entry.rect->LocalRect(parent.rect) : parent.rect;
            node.toScreen = parent.toScreen * ToParent(*entry.object, entry.rect, parent.rect);
            node.group = entry.group ? entry.group->Combine(parent.group) : parent.group;
            node.canvasScale = parent.canvasScale;
            Remember(entry);
            // Passes the change on: children see it through hasMoved and are worked out again in
            // this same pass.
            entry.hasMoved = true;
        } else {
            entry.hasMoved = false;
        }
        entry.laidOut.graphic = Enabled(entry.graphic);
        out.push_back(entry.laidOut);
        // Has to come before the children's turn in the loop, so that rectangles changed here
        // raise their versions in time for HasChanged.
        Arrange(entry, entry.laidOut);
        entry.isLayoutEnabled = entry.layout && entry.layout->Enabled();
    }
    // Stores the version from before the groups ran. If it was 7 and they raised it to 9, the next
    // pass sees 9 against 7 and runs in full; once a pass changes nothing, the versions match and
    // the layout is kept.
    shape.layoutVersion = seen;
    shape.isLaidOut = true;
}

std::vector<UiNode> UiTree::CollectAll() {
    std::vector<UiNode> nodes;
    for (Canvas* canvas : Canvas::InDrawOrder()) Collect(*canvas, nodes);
    return nodes;
}

}  // namespace Engine
