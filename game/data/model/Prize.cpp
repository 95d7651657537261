#include "game/data/model/Prize.h"

#include "game/data/JsonReader.h"

namespace Data::Model {

void Prize::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "score", score);
    reader.Field(object, "spSkin", spSkin);
    reader.Field(object, "isBonus", isBonus);
    reader.Field(object, "isFake", isFake);
}

}  // namespace Data::Model
