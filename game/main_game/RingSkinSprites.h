#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/assets/Sprite.h"

namespace MainGame {

// The two halves of the player's selected ring skin, shared by the thrown
// ring and the life icons so both always show the same ring.
class RingSkinSprites {
public:
    static constexpr const char* RingMasterPath = "Data/RingMaster";

    // Element 0 the top sprite, element 1 the bottom one. A selected skin
    // without a pair falls back to the default ring, with an error logged;
    // none only when the ring table itself cannot be read.
    static std::optional<std::array<std::shared_ptr<Engine::Sprite>, 2>> LoadSelected();
};

}  // namespace MainGame
