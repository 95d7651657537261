/*
 * Counts what the built-in player did and writes the totals as JSON properties for the state file.
 */
#include "app/autoplay/AutoPlayRecord.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace AutoPlay {

// Each throw counts in the totals, but only aimed ones enter the tally for their difficulty, so
// throws meant to fall short do not lower its success rate. An unaimed success at difficulty 3
// raises Throws and Successes and leaves tally 3 alone.
void AutoPlayRecord::AddThrow(bool isAimed, bool isSuccess, int difficulty) {
    ++throws_;
    if (isSuccess) ++successes_;
    if (!isAimed) return;
    ++aimed_;
    Tally& tally = aimedByDifficulty_[difficulty];
    ++tally.aimed;
    if (isSuccess) ++tally.successes;
}

void AutoPlayRecord::NoteDifficulty(int difficulty) { maxDifficulty_ = std::max(maxDifficulty_, difficulty); }

void AutoPlayRecord::WriteState(nlohmann::ordered_json& out) const {
    out["Throws"] = throws_;
    out["Aimed"] = aimed_;
    out["Successes"] = successes_;
    out["Plays"] = plays_;
    out["MaxDifficulty"] = maxDifficulty_;
    out["Continues"] = continues_;
    out["Retires"] = retires_;
    out["LoginBonuses"] = loginBonuses_;
    out["Presents"] = presents_;
    out["Equips"] = equips_;
    nlohmann::ordered_json byDifficulty = nlohmann::ordered_json::object();
    // JSON object keys are text, hence to_string.
    for (const auto& [difficulty, tally] : aimedByDifficulty_)
        byDifficulty[std::to_string(difficulty)] = {{"Aimed", tally.aimed}, {"Successes", tally.successes}};
    out["AimedByDifficulty"] = byDifficulty;
}

}  // namespace AutoPlay
