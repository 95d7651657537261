/*
 * Keeps a shared list of enabled canvases and derives scale and size from the current screen.
 * Enabling, disabling or a new sorting order only marks the list stale; the next InDrawOrder call
 * sorts it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t gLastCreation = 0;
bool gIsOrderStale = true;
}  // namespace

Canvas::Canvas() : creation_(++gLastCreation) {}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    gIsOrderStale = true;
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
    gIsOrderStale = true;
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    gIsOrderStale = true;
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Written as a negation so that NaN is refused too; Scale divides by both components.
    if (!(resolution.x > 0 && resolution.y > 0)) {
        Log::Error("Canvas \"" + Object().Name() + "\": a reference resolution must be positive; kept the old one");
        return;
    }
    referenceResolution_ = resolution;
}

float Canvas::Scale() const {
    // A 1080x2400 screen with the 1080x1920 reference gives min(1, 1.25) = 1, so Size is
    // 1080x2400.
    return std::min(static_cast<float>(Screen::Width()) / referenceResolution_.x,
                    static_cast<float>(Screen::Height()) / referenceResolution_.y);
}

Vector2 Canvas::Size() const {
    const float scale = Scale();
    return {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

const std::vector<Canvas*>& Canvas::InDrawOrder() {
    auto& canvases = EnabledCanvases();
    if (!gIsOrderStale) return canvases;
    // Sorts the registry itself, which callers receive by reference, so enabling or disabling a
    // canvas during a walk changes the list being walked.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->creation_ < b->creation_;
    });
    gIsOrderStale = false;
    return canvases;
}

}  // namespace Engine
