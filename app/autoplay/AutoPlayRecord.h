#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace AutoPlay {

// What the built-in player has done, kept on an object that survives every
// scene change, so that the state file of a run reports it.
class AutoPlayRecord : public Engine::Component {
public:
    struct Tally {
        int aimed = 0;
        int successes = 0;
    };

    int Throws() const { return throws_; }
    int Aimed() const { return aimed_; }
    int Successes() const { return successes_; }
    int Plays() const { return plays_; }
    int MaxDifficulty() const { return maxDifficulty_; }
    int Continues() const { return continues_; }
    int Retires() const { return retires_; }
    int LoginBonuses() const { return loginBonuses_; }
    int Presents() const { return presents_; }
    int Equips() const { return equips_; }
    // Aimed throws and their successes by the difficulty they were made at
    // (0 in the tutorial).
    const std::map<int, Tally>& AimedByDifficulty() const { return aimedByDifficulty_; }

    void AddThrow(bool isAimed, bool isSuccess, int difficulty);
    void AddPlay() { ++plays_; }
    void NoteDifficulty(int difficulty);
    void AddContinue() { ++continues_; }
    void AddRetire() { ++retires_; }
    void AddLoginBonus() { ++loginBonuses_; }
    void AddPresent() { ++presents_; }
    void AddEquip() { ++equips_; }

    const char* StateName() const override { return "AutoPlayer"; }
    void WriteState(nlohmann::ordered_json& out) const override;

private:
    int throws_ = 0;
    int aimed_ = 0;
    int successes_ = 0;
    int plays_ = 0;
    int maxDifficulty_ = 0;
    int continues_ = 0;
    int retires_ = 0;
    int loginBonuses_ = 0;
    int presents_ = 0;
    int equips_ = 0;
    std::map<int, Tally> aimedByDifficulty_;
};

}  // namespace AutoPlay
