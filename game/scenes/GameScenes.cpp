#include "game/scenes/GameScenes.h"

#include "engine/core/Runtime.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/MainGameScene.h"
#include "game/scenes/SkinScene.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/TutorialScene.h"

void RegisterGameScenes(Engine::Runtime& runtime) {
    runtime.RegisterScene("Empty", BootScene::Build);
    runtime.RegisterScene("Title", TitleScene::Build);
    runtime.RegisterScene("MainGame", MainGameScene::Build);
    runtime.RegisterScene("Skin", SkinScene::Build);
    runtime.RegisterScene("Tutorial", TutorialScene::Build);
}
