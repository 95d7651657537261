#pragma once
#include "engine/scene/Component.h"

// Widens the orthographic camera on its object for screens narrower than
// 9:16, so every screen shows at least the width of a 9:16 one; a taller
// screen shows more above and below.
class AspectNormalizer : public Engine::Component {
public:
    static constexpr float PortraitAspect = 0.5625f;  // 9:16

protected:
    void Awake() override;
};
