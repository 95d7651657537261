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
}  // namespace

Canvas::Canvas() : creation_(++gLastCreation) {}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0 && resolution.y > 0)) {
        Log::Error("Canvas \"" + Object().Name() + "\": a reference resolution must be positive; kept the old one");
        return;
    }
    referenceResolution_ = resolution;
}

float Canvas::Scale() const {
    return std::min(static_cast<float>(Screen::Width()) / referenceResolution_.x,
                    static_cast<float>(Screen::Height()) / referenceResolution_.y);
}

Vector2 Canvas::Size() const {
    const float scale = Scale();
    return {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases = EnabledCanvases();
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->creation_ < b->creation_;
    });
    return canvases;
}

}  // namespace Engine
