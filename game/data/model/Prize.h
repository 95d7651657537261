#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/data/SpriteAsset.h"

namespace Data { class JsonReader; }

namespace Data::Model {

// One prize of a prize skin. A normal prize is neither bonus nor fake.
struct Prize {
    int score = 0;
    Data::SpriteAsset spSkin;  // spSkin.Load() gives the picture
    bool isBonus = false;      // shown with the bonus effect
    bool isFake = false;       // a ring over it does not count

    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
};

}  // namespace Data::Model
