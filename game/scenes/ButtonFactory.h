#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/SceneManager.h"
#include "game/util/SceneChangeButton.h"

// Builds the game's buttons as the editor would: a base sprite from UI/, an
// icon or a label on it, and the press feedback every button has. A button's
// centre sits at `position` from the point `anchor` of its parent (0,0 lower
// left, 1,1 upper right), in canvas units, so that it shrinks about its
// centre. Call it while a scene or template is being built, so that the
// components wake once their fields are set.
class ButtonFactory {
public:
    static constexpr const char* RoundBase = "UI/button_round";
    static constexpr Engine::Vector2 RoundSize{140, 140};
    static constexpr Engine::Vector2 IconSize{96, 96};
    static constexpr float LabelFontSize = 60;
    // A label keeps clear of its base's rounded ends and its shadow.
    static constexpr Engine::Vector2 LabelInset{30, 16};

    // The round base with an icon (its child "Icon") on it.
    static Engine::Button& CreateIconButton(Engine::SceneObject& parent, const std::string& name,
                                            const std::string& iconPath, Engine::Vector2 anchor,
                                            Engine::Vector2 position);
    // A wide base (UI/button_green and its siblings) at its sprite's size, with
    // a label (its child "Label") on it.
    static Engine::Button& CreateLabelButton(Engine::SceneObject& parent, const std::string& name,
                                             const std::string& basePath, const std::string& text,
                                             Engine::Vector2 anchor, Engine::Vector2 position);

    // The same buttons, leading to another scene.
    static Util::SceneChangeButton& CreateSceneChangeIconButton(Engine::SceneObject& parent, const std::string& name,
                                                                const std::string& iconPath,
                                                                SceneManager::SceneNames target,
                                                                Engine::Vector2 anchor, Engine::Vector2 position);
    static Util::SceneChangeButton& CreateSceneChangeLabelButton(Engine::SceneObject& parent, const std::string& name,
                                                                 const std::string& basePath, const std::string& text,
                                                                 SceneManager::SceneNames target,
                                                                 Engine::Vector2 anchor, Engine::Vector2 position);

    // Moves the label of a button made by CreateLabelButton right of a mark
    // that ends `markRight` from the button's left edge.
    static void MakeRoomForMark(Engine::Button& button, float markRight);
    // Gives a button the click sound every button has; the factory's buttons have it already.
    static void WithClickSound(Engine::Button& button);

    // The icon of a button made by CreateIconButton.
    static Engine::Image* IconOf(const Engine::Button& button);

private:
    static Engine::Button& CreateButton(Engine::SceneObject& parent, const std::string& name,
                                        const std::string& basePath, Engine::Vector2 anchor, Engine::Vector2 position,
                                        Engine::Vector2 size);
    static Util::SceneChangeButton& LeadTo(Engine::Button& button, SceneManager::SceneNames target);
};
