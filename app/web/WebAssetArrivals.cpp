/*
 * Puts the engine's questions about streamed files to the page's script through synchronous calls,
 * and turns the plain numbers that come back into C++ answers.
 */
#include "app/web/WebAssetArrivals.h"

#include <emscripten.h>

#include "game/data/model/PlayerDataManager.h"
#include "game/shell/EnumExtensions.h"
#include "game/shell/SceneManager.h"

bool WebAssetArrivals::IsOnItsWay(const std::string& file) {
    return EM_ASM_INT({ return Module.ringtossPage.isOnItsWay(UTF8ToString($0)) ? 1 : 0; }, file.c_str()) != 0;
}

std::optional<std::pair<int, int>> WebAssetArrivals::Expect(const std::string& file) {
    int width = 0, height = 0;
    // The script writes straight into the two locals. HEAP32 counts in 4-byte words, so the byte
    // address 1024 becomes index 256.
    EM_ASM(
        {
            const size = Module.ringtossPage.expect(UTF8ToString($0));
            HEAP32[$1 >> 2] = size ? size[0] : 0;
            HEAP32[$2 >> 2] = size ? size[1] : 0;
        },
        file.c_str(), &width, &height);
    // A file without a size comes back as 0 x 0 and becomes nullopt here.
    if (width <= 0 || height <= 0) return std::nullopt;
    return std::pair{width, height};
}

bool WebAssetArrivals::IsSceneReady(const std::string& scene) {
    if (scene == ExtensionMethods::EnumExtensions::Name(SceneManager::SceneNames::Empty)) return true;
    const PlayerDataManager& player = PlayerDataManager::Instance();
    const double share = EM_ASM_DOUBLE(
        { return Module.ringtossPage.shareOfPacksHere(['skin-' + $0, 'skin-' + $1, 'skin-' + $2]); },
        player.SelectRingSkinId(), player.SelectBackgroundSkinId(), player.SelectPrizeSkinId());
    // A partial share, such as 0.67, still counts as not ready.
    return share >= 1;
}
