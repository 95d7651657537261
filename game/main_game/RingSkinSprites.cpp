#include "game/main_game/RingSkinSprites.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/master/RingMaster.h"
#include "game/data/model/PlayerDataManager.h"

namespace MainGame {

std::optional<std::array<std::shared_ptr<Engine::Sprite>, 2>> RingSkinSprites::LoadSelected() {
    auto ringMaster = MasterDataManager::Instance().Load<Data::Master::RingMaster>(RingMasterPath, true);
    if (!ringMaster) return std::nullopt;
    const int skinId = PlayerDataManager::Instance().SelectRingSkinId();
    if (auto pair = ringMaster->GetSpritePair(skinId)) return pair;
    // A skin id from an old or edited record must not leave the ring invisible.
    Engine::Log::Error("リングの画像が見つからないため、デフォルトのリングを表示します:" + std::to_string(skinId));
    return ringMaster->GetSpritePair(PlayerDataManager::DefaultRingSkinId);
}

}  // namespace MainGame
