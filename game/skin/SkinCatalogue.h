#pragma once
#include <memory>

#include "game/data/master/SkinMaster.h"

namespace Skin {

// The one skin catalogue that every part of the skin screen reads.
class SkinCatalogue {
public:
    static constexpr const char* Path = "Data/SkinMaster";

    // The shared catalogue. When the asset is missing or malformed (the loader
    // logs why) an empty catalogue stands in, so the screen shows no skins
    // instead of failing.
    static std::shared_ptr<Data::Master::SkinMaster> Load();
};

}  // namespace Skin
