#pragma once
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/data/SpriteAsset.h"

namespace Data { class JsonReader; }

namespace Data::Master {

// The lane pictures of one background skin.
class LaneMaster {
public:
    static std::shared_ptr<LaneMaster> FromJson(const nlohmann::json& json, const std::string& path);

    // A new array on each call: low, middle, high, in the order of the lane heights.
    std::array<std::shared_ptr<Engine::Sprite>, 3> GetLaneSpriteGroup() const;

private:
    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);

    Data::SpriteAsset spLaneLow;
    Data::SpriteAsset spLaneMiddle;
    Data::SpriteAsset spLaneHigh;
};

}  // namespace Data::Master
