#pragma once
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/util/OptionMenu.h"

// The option menu as the scenes place it: the menu button in the top right
// corner, and a panel in the middle of the screen with the sound and
// vibration switches and, where asked, the home button that leads to the
// title; a full-screen click catcher behind the panel closes it. It fills
// its parent, a canvas or a safe-area root.
class OptionMenuTemplate {
public:
    static constexpr const char* Name = "OptionMenu";

    // For Instantiate.
    static Engine::Template Create(bool isActiveHomeButton);
    // Fills `root` with the menu; call it while a scene or template is being built.
    static OptionMenu& Build(Engine::SceneObject& root, bool isActiveHomeButton);
};
