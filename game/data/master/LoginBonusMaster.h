#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Data { class JsonReader; }

namespace Data::Master {

// The coins of the login bonus, one amount per day of the seven-day cycle.
class LoginBonusMaster {
public:
    static constexpr int CycleDays = 7;

    static std::shared_ptr<LoginBonusMaster> FromJson(const nlohmann::json& json, const std::string& path);

    // The coins of a day of the cycle counted from 0 (0 to 6); 0 with an error logged outside the table.
    int GetBonusCoin(int index) const;

private:
    void ReadFields(Data::JsonReader& reader, const nlohmann::json& object);

    std::vector<int> coins;
};

}  // namespace Data::Master
