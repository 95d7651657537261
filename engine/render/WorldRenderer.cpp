#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/render/FrameContext.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {
std::vector<WorldRenderer*>& EnabledRenderers() {
    static std::vector<WorldRenderer*> renderers;
    return renderers;
}
std::uint64_t gLastCreation = 0;
}  // namespace

WorldRenderer::WorldRenderer() : creation_(++gLastCreation) {}

void WorldRenderer::OnEnable() { EnabledRenderers().push_back(this); }
void WorldRenderer::OnDisable() { std::erase(EnabledRenderers(), this); }

void WorldRenderer::CollectInDrawOrder(std::vector<WorldRenderer*>& out) {
    out = EnabledRenderers();
    std::sort(out.begin(), out.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
        return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_
                                                    : a->creation_ < b->creation_;
    });
}

Affine2D WorldRenderer::ObjectToScreen(const FrameContext& frame) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    return frame.worldToScreen * Affine2D::TRS(transform.Position().XY(), transform.RotationZ(), {scale.x, scale.y});
}

}  // namespace Engine
