#pragma once
#include <string>

#include "engine/assets/AssetArrivals.h"

// The page's streamed files (web/stream.js) as the engine sees them: which
// pictures are still on their way, and whether a scene's skins are here.
class WebAssetArrivals : public Engine::AssetArrivals {
public:
    bool IsOnItsWay(const std::string& file) override;
    std::optional<std::pair<int, int>> Expect(const std::string& file) override;

    // Every scene but the first, empty one shows the equipped skins: it is
    // built once their packs are here. The page shows the progress meanwhile.
    static bool IsSceneReady(const std::string& scene);
};
