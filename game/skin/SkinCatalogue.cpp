/*
 * Fetches the skin master through MasterDataManager; Load never returns null, so callers may
 * dereference the result without a check.
 */
#include "game/skin/SkinCatalogue.h"

#include "game/data/master/MasterDataManager.h"

namespace Skin {

std::shared_ptr<Data::Master::SkinMaster> SkinCatalogue::Load() {
    auto catalogue = MasterDataManager::Instance().Load<Data::Master::SkinMaster>(Path, true);
    return catalogue ? catalogue : std::make_shared<Data::Master::SkinMaster>();
}

}  // namespace Skin
