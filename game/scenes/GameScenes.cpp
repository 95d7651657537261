#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/MainGameScene.h"
#include "game/scenes/SkinScene.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/TutorialScene.h"
#include "game/shell/EnumExtensions.h"
#include "game/shell/SceneManager.h"

namespace {

using SceneNames = SceneManager::SceneNames;

// Without a default, a scene name added to SceneNames and not here is a
// compiler warning.
Engine::SceneBuilder BuilderOf(SceneNames scene) {
    switch (scene) {
        case SceneNames::Empty: return BootScene::Build;
        case SceneNames::Title: return TitleScene::Build;
        case SceneNames::MainGame: return MainGameScene::Build;
        case SceneNames::Skin: return SkinScene::Build;
        case SceneNames::Tutorial: return TutorialScene::Build;
    }
    return {};
}

}  // namespace

// The names are SceneNames' own, so a scene is registered under the name
// the scene changer asks for.
void RegisterGameScenes(Engine::Runtime& runtime) {
    for (const auto& [scene, name] : EnumDeclaration(SceneNames{}))
        runtime.RegisterScene(std::string(name), BuilderOf(scene));
}
