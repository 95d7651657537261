#include "game/shell/BackgroundManager.h"

#include "engine/assets/Assets.h"

void BackgroundManager::Awake() { RegisterPersistent(); }

void BackgroundManager::ChangeSprite(int skinId) {
    if (Engine::SpriteRenderer* picture = spBase.Get())
        picture->SetSprite(Engine::Assets::LoadSprite(SpritePathPrefix + std::to_string(skinId)));
}
