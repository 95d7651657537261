#include "game/shell/EmptySceneManager.h"

#include "engine/core/Log.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/EnumExtensions.h"
#include "game/shell/SceneManager.h"

using SceneNames = SceneManager::SceneNames;

void EmptySceneManager::SetSceneOverride(std::string sceneName) { sceneOverride = std::move(sceneName); }

void EmptySceneManager::Start() { StartRoutine(Route()); }

Engine::Routine EmptySceneManager::Route() {
    // By the end of the first frame the boot object and its managers exist.
    co_await Engine::WaitForEndOfFrame();
    // The first read creates the player record, loaded or new.
    SceneNames next = PlayerDataManager::Instance().IsFirstPlayFinished() ? SceneNames::Title : SceneNames::Tutorial;
    if (!sceneOverride.empty()) {
        auto chosen = ExtensionMethods::EnumExtensions::Parse<SceneNames>(sceneOverride);
        if (chosen && *chosen != SceneNames::Empty)
            next = *chosen;
        else
            Engine::Log::Error("No scene \"" + sceneOverride + "\" to start in; going to the usual first scene");
    }
    // A test may boot this router without the scene changer's template.
    if (SceneManager* sceneManager = SceneManager::Instance()) sceneManager->ChangeScene(next);
}
