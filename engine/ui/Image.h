#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

struct Sprite;

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Filled,  // a radial 360° part of it, from the top clockwise, by the fill amount
};

// A sprite (or, without one, a plain colour) over a UI rectangle.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    // Keeps the sprite's proportions, centred in the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void Draw(FrameContext& frame, const UiNode& node) const override;

private:
    Rect DrawnRect(const Rect& rect) const;
    void DrawRadial(FrameContext& frame, const UiNode& node, const Rect& drawn) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Engine
