#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

// UI on the 1080 x 1920 reference screen (one canvas unit per pixel; canvas
// y runs up, screen y down), an event system, and pointer input played
// through the runtime's own input path, one frame per step.
class UiFixture : public RenderFixture {
protected:
    UiFixture() {
        auto& events = Create("EventSystem").AddComponent<Engine::EventSystem>();
        events.SetPixelDragThreshold(40);
        runtime.OnInput = [this](Engine::InputState& input, std::int64_t) {
            if (!pending_.empty()) {
                pending_.front()(input);
                pending_.erase(pending_.begin());
            }
        };
    }

    // A button with an image over a canvas rectangle, counting what it hears.
    Engine::Button& AddButton(Engine::SceneObject& parent, const std::string& name, Engine::Rect rect) {
        Engine::SceneObject& object = AddRect(parent, name, rect);
        object.AddComponent<Engine::Image>();
        auto& button = object.AddComponent<Engine::Button>();
        listening.push_back(button.onClick.Subscribe([this, name] { heard.push_back(name + " click"); }));
        listening.push_back(button.onPointerDown.Subscribe([this, name] { heard.push_back(name + " down"); }));
        listening.push_back(button.onPointerUp.Subscribe([this, name] { heard.push_back(name + " up"); }));
        return button;
    }

    // Screen pixels of a canvas point on this screen.
    static Engine::Vector2 ScreenPoint(float canvasX, float canvasY) { return {canvasX, 1920 - canvasY}; }

    void Step(std::function<void(Engine::InputState&)> input) {
        pending_.push_back(std::move(input));
        runtime.Frame();
    }
    void Press(Engine::Vector2 at) { Step([at](auto& in) { in.PointerDown(Engine::InputState::kMouseId, at); }); }
    void Move(Engine::Vector2 to) { Step([to](auto& in) { in.PointerMove(Engine::InputState::kMouseId, to); }); }
    void Release(Engine::Vector2 at) { Step([at](auto& in) { in.PointerUp(Engine::InputState::kMouseId, at); }); }
    void Tap(Engine::Vector2 at) {
        Press(at);
        Release(at);
    }

    std::vector<std::string> heard;
    std::vector<Engine::Subscription> listening;

private:
    std::vector<std::function<void(Engine::InputState&)>> pending_;
};
