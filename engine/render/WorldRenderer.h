#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/scene/Component.h"

namespace Engine {

struct FrameContext;

// Anything drawn in the world under the camera: sprites, particles, world
// text. Drawn by sorting order, ties in creation order.
class WorldRenderer : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    virtual void Draw(FrameContext& frame) const = 0;

    // The enabled renderers on active objects, in drawing order: sorted again
    // only after one is enabled, disabled or given another sorting order.
    static const std::vector<WorldRenderer*>& InDrawOrder();
    static void CollectInDrawOrder(std::vector<WorldRenderer*>& out) { out = InDrawOrder(); }

protected:
    WorldRenderer();
    void OnEnable() final;
    void OnDisable() final;
    // The object's world position, z rotation and lossy scale, then the camera.
    Affine2D ObjectToScreen(const FrameContext& frame) const;

private:
    int sortingOrder_ = 0;
    std::uint64_t creation_;
};

}  // namespace Engine
