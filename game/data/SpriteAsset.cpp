/*
 * Resolves a stored sprite path through the asset loader on each request.
 */
#include "game/data/SpriteAsset.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"

namespace Data {

std::shared_ptr<Engine::Sprite> SpriteAsset::Load() const {
    return Engine::Assets::LoadSprite(path_);
}

}  // namespace Data
