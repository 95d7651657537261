/*
 * Returns a builder that fills a scene with one canvas and a single outlined label, the given name
 * followed by a fixed notice.
 */
#include "game/scenes/ComingSoonScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiKit.h"

Engine::SceneBuilder ComingSoonScene(std::string sceneName) {
    // Captures the name by copy, because the builder can run after the parameter is gone.
    return [sceneName](Engine::Scene& scene) {
        Engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& notice = UiKit::AddRect(canvas, "ComingSoon", {0.5f, 0.5f}, {0, 0}, {960, 200});
        auto& label = UiKit::AddLabel(notice, sceneName + " — coming soon", 64);
        label.SetWrapping(true);
        label.SetOutline(6, UiKit::InkColor);
    };
}
