/*
 * Polls the pointer each frame and turns it into Press and Release calls on a button. Press
 * remembers the button hit, Track notes whether the pointer strayed too far, and Release decides
 * whether it was a click.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycaster.h"

namespace Engine {
namespace {
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
}  // namespace

EventSystem* EventSystem::Current() { return EnabledSystems().empty() ? nullptr : EnabledSystems().front(); }

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    // The held button still gets its release, but no click.
    if (Button* button = pressed_.Get()) button->Release(false);
    pressed_.Reset();
    isPressing_ = isDragging_ = false;
}

void EventSystem::Update() {
    const Vector2 position = Input::PointerPosition();
    // Comes before the new press, which would otherwise overwrite pressed_ and leave the earlier
    // button without its release.
    if (isPressing_ && Input::GetPointerUp()) Release(position);  // the press of an earlier frame ends
    if (Input::GetPointerDown()) Press(position);
    if (!isPressing_) return;
    if (Input::GetPointer())
        Track(position);
    else
        Release(position);  // pressed and let go within this frame
}

void EventSystem::Press(Vector2 screen) {
    isPressing_ = true;
    isDragging_ = false;
    pressPosition_ = screen;
    const auto hit = UiRaycaster::Raycast(screen);
    pressed_ = hit ? hit->receiver : nullptr;
    if (Button* button = pressed_.Get()) button->Press();
}

void EventSystem::Track(Vector2 screen) {
    // Stays set until the next press, even if the pointer comes back.
    if ((screen - pressPosition_).Magnitude() > static_cast<float>(pixelDragThreshold_)) isDragging_ = true;
}

void EventSystem::Release(Vector2 screen) {
    Track(screen);
    isPressing_ = false;
    Button* button = pressed_.Get();
    // Cleared before the button's listeners run, so if one disables this system, OnDisable finds
    // no button to release again.
    pressed_.Reset();
    if (!button) return;
    const auto hit = isDragging_ ? std::nullopt : UiRaycaster::Raycast(screen);
    button->Release(hit && hit->receiver == button);
}

}  // namespace Engine
