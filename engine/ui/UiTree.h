#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

class Canvas;
class Graphic;
class LayoutGroup;
class RectTransform;
class SceneObject;

// One active object of a canvas as it is laid out this frame.
struct UiNode {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;  // its enabled graphic, if any
    Rect rect;                   // its rectangle in its own space (pivot at the origin), canvas units
    Affine2D toScreen;           // own space to screen pixels
    GroupState group;            // what its canvas groups allow it
    float canvasScale = 1;       // screen pixels per canvas unit

    Vector2 ScreenCentre() const;
    bool Contains(Vector2 screen) const;
};

// Which objects a canvas lays out, under which parent, with which of the
// components the layout reads: found once and kept while the hierarchy stays
// as it was (SceneObject::HierarchyVersion), so a frame only does the sums.
// Each object's last laid-out node is kept too, with the versions of what it
// was worked out from, so a frame works out again only what changed; while
// nothing a layout reads changed anywhere (Transform::LayoutVersion), the kept
// nodes are given as they are, without reaching each object.
struct UiShape {
    struct Entry {
        SceneObject* object = nullptr;
        int parent = -1;  // index of its parent's entry; the canvas's own object is entry 0
        const RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;  // enabled or not: that is asked every frame
        const CanvasGroup* group = nullptr;
        LayoutGroup* layout = nullptr;

        UiNode laidOut;                 // its node as last worked out
        unsigned rectVersion = 0;       // of its rectangle then
        unsigned transformVersion = 0;  // of its own Transform then
        unsigned groupVersion = 0;
        bool isGroupEnabled = false;
        bool isLayoutEnabled = false;  // its layout group's, at the last pass
        bool isLaidOut = false;
        bool hasMoved = false;  // worked out again this pass: its children must be too
    };
    std::vector<Entry> entries;
    std::uint64_t hierarchyVersion = 0;
    bool isBuilt = false;
    // Transform::LayoutVersion when every entry was last laid out: while it
    // stays, no entry needs asking whether it changed.
    std::uint64_t layoutVersion = 0;
    bool isLaidOut = false;
};

// Lays out the canvases' objects: layout groups arrange their children, every
// rectangle is resolved against its parent's, and the objects come out in
// drawing order (parents before children, later siblings on top). The
// renderer draws this list; raycasts and queries walk it backwards.
class UiTree {
public:
    static void Collect(Canvas& canvas, std::vector<UiNode>& out);
    // Every canvas's nodes, bottom canvas first.
    static std::vector<UiNode> CollectAll();
};

}  // namespace Engine
