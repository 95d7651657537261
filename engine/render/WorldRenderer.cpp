/*
 * Keeps one shared list of the enabled renderers and sorts it lazily: changes only mark the order
 * stale, and the next InDrawOrder call sorts once for all of them.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/render/FrameContext.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {
// A static inside the function exists from its first use, whatever order other statics are built
// in.
std::vector<WorldRenderer*>& EnabledRenderers() {
    static std::vector<WorldRenderer*> renderers;
    return renderers;
}
std::uint64_t gLastCreation = 0;
bool gIsOrderStale = true;
}  // namespace

WorldRenderer::WorldRenderer() : creation_(++gLastCreation) {}

void WorldRenderer::OnEnable() {
    EnabledRenderers().push_back(this);
    gIsOrderStale = true;
}

void WorldRenderer::OnDisable() {
    std::erase(EnabledRenderers(), this);
    gIsOrderStale = true;
}

void WorldRenderer::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    gIsOrderStale = true;
}

// The reference is to the live list, so enabling or disabling a renderer while walking it upsets
// the walk; CollectInDrawOrder gives a copy.
const std::vector<WorldRenderer*>& WorldRenderer::InDrawOrder() {
    auto& renderers = EnabledRenderers();
    if (!gIsOrderStale) return renderers;
    std::stable_sort(renderers.begin(), renderers.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
        return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_
                                                    : a->creation_ < b->creation_;
    });
    gIsOrderStale = false;
    return renderers;
}

Affine2D WorldRenderer::ObjectToScreen(const FrameContext& frame) const {
    const WorldPose pose = GetTransform().World();
    return frame.worldToScreen * Affine2D::TRS(pose.position.XY(), pose.rotationZ, {pose.scale.x, pose.scale.y});
}

}  // namespace Engine
