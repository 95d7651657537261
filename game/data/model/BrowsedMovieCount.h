#pragma once
#include <nlohmann/json.hpp>

namespace Data { class JsonReader; }

namespace Data::Model {

// Rewarded videos watched for one skin.
struct BrowsedMovieCount {
    int skinId = 0;
    int count = 0;

    nlohmann::ordered_json ToJson() const;
    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);
};

}  // namespace Data::Model
