#include "game/data/model/Prize.h"

#include "game/data/JsonReader.h"

namespace Data::Model {

void Prize::ReadFields(Data::JsonReader& reader, const nlohmann::json& object) {
    reader.Field(object, "score", score);
    reader.Field(object, "spSkin", spSkin);
    bool isBonus = false;
    bool isFake = false;
    reader.Field(object, "isBonus", isBonus);
    reader.Field(object, "isFake", isFake);
    // A prize marked both is fake: a ring over it must not count.
    kind = isFake ? PrizeKind::Fake : isBonus ? PrizeKind::Bonus : PrizeKind::Normal;
}

}  // namespace Data::Model
