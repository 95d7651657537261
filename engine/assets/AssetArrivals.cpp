/*
 * Holds the process-wide arrivals source that asset loading asks.
 */
#include "engine/assets/AssetArrivals.h"

namespace Engine {
namespace {
// Never deleted here; while null, no file counts as arriving.
AssetArrivals* gArrivals = nullptr;
}

void AssetArrivals::Use(AssetArrivals* arrivals) { gArrivals = arrivals; }
AssetArrivals* AssetArrivals::Current() { return gArrivals; }

}  // namespace Engine
