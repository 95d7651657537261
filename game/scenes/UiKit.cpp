/*
 * Builds the outer layers of a screen's UI: a sorted canvas, and in it a stretched child whose
 * rectangle the canvas's SafeCanvasRoot holds.
 */
#include "game/scenes/UiKit.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/SafeCanvasRoot.h"

namespace UiKit {

Engine::SceneObject& AddCanvas(Engine::Scene& scene, const std::string& name, int sortingOrder) {
    Engine::SceneObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    return canvas;
}

Engine::SceneObject& AddSafeArea(Engine::SceneObject& canvas) {
    Engine::SceneObject& safeArea = AddStretched(canvas, "SafeArea");
    // objRoot is assigned only after AddComponent returns, so it is not yet set while the
    // component is being added.
    canvas.AddComponent<SafeCanvasRoot>().objRoot = safeArea.GetComponent<Engine::RectTransform>();
    return safeArea;
}

}  // namespace UiKit
