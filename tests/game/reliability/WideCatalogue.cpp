/*
 * Writes a small skin catalogue to disk and points the engine's asset root at it, then puts the
 * earlier root back on destruction. Both switches also release the loaded assets and reset the
 * master data, so that nothing read under one root is used under the other.
 */
#include "WideCatalogue.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "game/data/master/MasterDataManager.h"

namespace Reliability {
namespace {

nlohmann::json Skin(int id, const char* type) {
    return {{"skinId", id},         {"skinType", type},         {"condition", "PlayCount"},
            {"conditionText", "-"}, {"necessaryCount", 0},      {"spThumbnail", "Thumbnail/1"}};
}

void UseCatalogueRoot(const std::filesystem::path& root) {
    Engine::Assets::ReleaseAll();
    Engine::Assets::SetRoot(root);
    MasterDataManager::ResetForTest();
}

}  // namespace

WideCatalogue::WideCatalogue(const std::filesystem::path& directory, int firstExtraId, int extraIds)
    : directory_(directory), previousRoot_(Engine::Assets::Root()) {
    nlohmann::json skins = nlohmann::json::array();
    for (int id : {1, 2}) skins.push_back(Skin(id, "Ring"));
    skins.push_back(Skin(1001, "Background"));
    skins.push_back(Skin(2001, "Prize"));
    // The range is half open: firstExtraId 3 with extraIds 2 adds skins 3 and 4.
    for (int id = firstExtraId; id < firstExtraId + extraIds; ++id) skins.push_back(Skin(id, "Ring"));
    std::filesystem::create_directories(directory_ / "Data");
    std::ofstream(directory_ / "Data" / "SkinMaster.json") << nlohmann::json{{"skinParams", skins}}.dump();
    UseCatalogueRoot(directory_);
}

WideCatalogue::~WideCatalogue() {
    // The root goes back before the directory is deleted. A failed deletion ends in the error
    // code, as a destructor must not throw.
    UseCatalogueRoot(previousRoot_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

}  // namespace Reliability
