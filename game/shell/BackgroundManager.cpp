#include "game/shell/BackgroundManager.h"

#include "engine/assets/Assets.h"
#include "game/shell/RequireLinks.h"

void BackgroundManager::Awake() {
    if (!RegisterPersistent()) return;
    RequireLink(spBase, "BackgroundManager", "spBase");
}

void BackgroundManager::ChangeSprite(int skinId) {
    spBase->SetSprite(Engine::Assets::LoadSprite(SpritePathPrefix + std::to_string(skinId)));
}
