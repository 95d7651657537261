#pragma once
#include <string>
#include <vector>

#include "game/data/model/Player.h"

namespace Data::Master { class SkinMaster; }

// Brings a stored record back within the game's rules, field by field: numbers
// into their limits, skin lists to the catalogue's ids without repeats (so no
// list is longer than the catalogue), a skin both new and owned to owned, and
// an equipped skin the catalogue lacks to the starting one of its kind. Each
// field it changes adds one line to `repaired`; a record within the rules is
// left exactly as it was.
class PlayerRecordRepair {
public:
    // Without a catalogue the ids are only freed of repeats.
    static void Repair(Data::Model::Player& player, const Data::Master::SkinMaster* catalogue,
                       std::vector<std::string>& repaired);
};
