/*
 * Converts the video count of one skin to and from JSON; both keys are optional on reading, so a
 * missing one leaves its member as it was.
 */
#include "game/data/model/BrowsedMovieCount.h"

#include "game/data/JsonReader.h"

namespace Data::Model {

nlohmann::ordered_json BrowsedMovieCount::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["skinId"] = skinId;
    json["count"] = count;
    return json;
}

void BrowsedMovieCount::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.OptionalField(object, "skinId", skinId);
    reader.OptionalField(object, "count", count);
}

}  // namespace Data::Model
