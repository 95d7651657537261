#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

// Keeps a canvas's content rectangle inside the screen's safe area (notches,
// rounded corners, home bars), following it whenever it changes.
class SafeCanvasRoot : public Engine::Component {
public:
    // Editor-set: the rectangle that holds the canvas's content.
    Engine::Ref<Engine::RectTransform> objRoot;

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplySafeArea(const Engine::Rect& area);

    Engine::Rect lastSafeArea{0, 0, 0, 0};
};
