#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Assets.h"
#include "game/data/master/SkinMaster.h"
#include "game/shell/Singleton.h"

// Loads the data tables by path. Every load gives the caller its own copy, so
// that changing it never reaches anyone else; only the skin catalogue, asked
// for from many screens, is loaded once and shared.
class MasterDataManager : public Singleton<MasterDataManager> {
public:
    // A copy of the asset at `path` ("Data/RingMaster"), or none when it is
    // missing or malformed (the loader logs why). With useCache, the shared
    // skin catalogue is returned once it has been loaded.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path, bool useCache) {
        if (useCache) {
            if (auto cached = FindCache<T>()) return cached;
        }
        auto json = Engine::Assets::LoadJson(path);
        if (!json) return nullptr;
        auto copy = T::FromJson(*json, path);
        if (copy) CacheInstance(copy);
        return copy;
    }

private:
    template <class T>
    std::shared_ptr<T> FindCache() const {
        if constexpr (std::is_same_v<T, Data::Master::SkinMaster>) return SkinMasterCache;
        else return nullptr;
    }

    // Whatever the flag, a freshly loaded catalogue becomes the shared one.
    template <class T>
    void CacheInstance(const std::shared_ptr<T>& target) {
        if constexpr (std::is_same_v<T, Data::Master::SkinMaster>) SkinMasterCache = target;
    }

    std::shared_ptr<Data::Master::SkinMaster> SkinMasterCache;
};
