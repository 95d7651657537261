#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/SpriteAsset.h"

namespace Data { class JsonReader; }

namespace Data::Master {

// The two halves of every ring skin.
class RingMaster {
public:
    struct RingParam {
        int skinId = 0;
        Data::SpriteAsset spTop;     // the part of the ring drawn in front
        Data::SpriteAsset spBottom;  // the part drawn behind
        void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
    };

    static std::shared_ptr<RingMaster> FromJson(const nlohmann::json& json, const std::string& path);

    const std::vector<RingParam>& RingParams() const { return ringParams; }

    // A new array (spTop, spBottom) of the first entry of the skin, or none if it has no entry.
    std::optional<std::array<std::shared_ptr<Engine::Sprite>, 2>> GetSpritePair(int skinId) const;

private:
    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);

    std::vector<RingParam> ringParams;
};

}  // namespace Data::Master
