#pragma once
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/util/OptionMenu.h"

// The option menu as the scenes place it: the menu button in the top right
// corner, and a panel in the middle of the screen with the sound and
// vibration switches and, where asked, the home button that leads to the
// title; a full-screen click catcher behind the panel closes it. Over a play
// the open menu pauses it and the catcher dims the field. It fills
// its parent, a canvas or a safe-area root.
class OptionMenuTemplate {
public:
    static constexpr const char* Name = "OptionMenu";

    // For Instantiate.
    // Over a play, the click catcher dims the field while the open menu pauses it.
    static constexpr Engine::Color PlayDimmerColor{0, 0, 0, 0.45f};

    // For Instantiate.
    static Engine::Template Create(bool isActiveHomeButton, bool isPausingPlay = false);
    // Fills `root` with the menu; call it while a scene or template is being built.
    static OptionMenu& Build(Engine::SceneObject& root, bool isActiveHomeButton, bool isPausingPlay = false);
};
