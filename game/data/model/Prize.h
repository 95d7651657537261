#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/data/SpriteAsset.h"
#include "game/data/model/PrizeKind.h"

namespace Data { class JsonReader; }

namespace Data::Model {

// One prize of a prize skin. Its file says "isBonus" and "isFake"; in the
// game a prize is of one kind, and one marked both is fake.
struct Prize {
    int score = 0;
    Data::SpriteAsset spSkin;  // spSkin.Load() gives the picture
    PrizeKind kind = PrizeKind::Normal;

    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
};

}  // namespace Data::Model
