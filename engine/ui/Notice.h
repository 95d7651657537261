#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup;

// A short line over everything near the bottom of the screen for a few
// seconds, then faded out: what a phone shows when something the player asked
// for could not be done. It never takes a press. A new notice replaces one
// still shown; a scene change takes it away with its scene.
class Notice : public Component {
public:
    static constexpr const char* ObjectName = "Notice";
    static constexpr int CanvasSortingOrder = 26000;  // over the share sheet and the house ads
    static constexpr float ShownSeconds = 2.5f;
    static constexpr float FadeSeconds = 0.4f;

    explicit Notice(std::string text) : text_(std::move(text)) {}

    static Notice& Show(const std::string& text);
    // The notice on screen; none once it has gone.
    static Notice* Current();

    const std::string& Text() const { return text_; }

    const char* StateName() const override { return "Notice"; }
    void WriteState(nlohmann::ordered_json& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string text_;
    float shownSeconds_ = 0;
    Ref<CanvasGroup> group_;
};

}  // namespace Engine
