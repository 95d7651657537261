/*
 * Keeps a scene's last throws, oldest first, and turns them into a JSON array with a fixed key
 * order. ThrowSettler adds a record when the throw ends, while its points are still 0, and
 * SetLastPoints fills them in on the newest record, so they have to arrive before the next throw
 * is added.
 */
#include "game/main_game/ThrowLog.h"

#include <nlohmann/json.hpp>
#include <string>

namespace MainGame {
namespace {

const char* KindName(Data::Model::PrizeKind kind) {
    switch (kind) {
        case Data::Model::PrizeKind::Normal: return "Normal";
        case Data::Model::PrizeKind::Bonus: return "Bonus";
        case Data::Model::PrizeKind::Fake: return "Fake";
    }
    // Reached only by a value outside the enum.
    return "Normal";
}

nlohmann::ordered_json Point(Engine::Vector2 p) { return nlohmann::ordered_json::array({p.x, p.y}); }

nlohmann::ordered_json RecordJson(const ThrowLog::Record& record) {
    nlohmann::ordered_json out;
    out["Swipe"] = {{"Start", Point(record.swipe.start)},
                    {"End", Point(record.swipe.end)},
                    {"Frames", record.swipe.frames}};
    out["Top"] = Point(record.top.XY());
    // Any negative lane is written as null, so a reader cannot take it for an index.
    out["Lane"] = record.lane >= 0 ? nlohmann::ordered_json(record.lane) : nlohmann::ordered_json(nullptr);
    out["Outcome"] = std::string(ExtensionMethods::EnumExtensions::Name(record.outcome).value_or(""));
    if (record.prize)
        out["Prize"] = {{"Kind", KindName(record.prize->kind)}, {"Id", record.prize->id}, {"Score", record.prize->score}};
    else
        out["Prize"] = nullptr;
    out["BonusScore"] = record.bonusScore;
    out["Points"] = record.points;
    return out;
}

}  // namespace

void ThrowLog::Add(const Record& record) {
    records.push_back(record);
    // One removal is enough, as each call adds one record: the 51st throw drops the first.
    if (records.size() > MaxThrows) records.pop_front();
}

void ThrowLog::SetLastPoints(long long points) {
    if (!records.empty()) records.back().points = points;
}

nlohmann::ordered_json ThrowLog::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Record& record : records) list.push_back(RecordJson(record));
    return list;
}

}  // namespace MainGame
