/*
 * Swaps the base and front pictures together, each loaded from a path built from the skin id.
 */
#include "game/shell/BackgroundManager.h"

#include "engine/assets/Assets.h"
#include "game/shell/RequireLinks.h"

void BackgroundManager::Awake() {
    if (!RegisterPersistent()) return;
    RequireLink(spBase, "BackgroundManager", "spBase");
    RequireLink(spFront, "BackgroundManager", "spFront");
}

std::string BackgroundManager::SpritePath(int skinId) { return SpritePathPrefix + std::to_string(skinId); }

// Skin 3 gives "Background/3_front".
std::string BackgroundManager::FrontSpritePath(int skinId) { return SpritePath(skinId) + FrontSpriteSuffix; }

// A missing picture is logged by the loader and drawn as nothing.
void BackgroundManager::ChangeSprite(int skinId) {
    // Neither renderer is tested for null here, so both links must be set before a skin change.
    spBase->SetSprite(Engine::Assets::LoadSprite(SpritePath(skinId)));
    spFront->SetSprite(Engine::Assets::LoadSprite(FrontSpritePath(skinId)));
}
