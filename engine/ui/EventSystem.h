#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class Button;

// Routes the primary pointer to the UI, once per frame: a press goes to the
// button under it (through the canvas groups), a release back to the same
// button, and the release is a click when it lands on that button and the
// pointer never moved further than the drag threshold from where it was
// pressed. One per app.
class EventSystem : public Component {
public:
    static constexpr int kDefaultDragThreshold = 10;

    static EventSystem* Current();

    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(Vector2 screen);
    void Track(Vector2 screen);
    void Release(Vector2 screen);

    int pixelDragThreshold_ = kDefaultDragThreshold;
    bool isPressing_ = false;
    bool isDragging_ = false;
    Vector2 pressPosition_;
    Ref<Button> pressed_;
};

}  // namespace Engine
