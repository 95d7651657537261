#include "app/autoplay/TutorialPlayer.h"

#include "engine/core/Runtime.h"
#include "game/main_game/Prize.h"
#include "game/main_game/Ring.h"

namespace AutoPlay {

void TutorialPlayer::OnEnter(PlayContext& context) {
    thrower_.Reset();
    context.Say("starts the tutorial");
}

void TutorialPlayer::Step(PlayContext& context) {
    const auto* ring = Engine::FindObjectOfType<MainGame::Ring>();
    if (!ring || IsResting(context)) return;
    // The tutorial hides every prize but its target, and all of them once it is done.
    const bool isTargetShown = Engine::FindObjectOfType<MainGame::Prize>() != nullptr;
    if (isTargetShown || thrower_.IsWatching()) {
        thrower_.Step(context, *ring, 0);
        return;
    }
    if (TapWhenNoticed(context, "btnTitle")) {
        context.Say("leaves the tutorial for the title");
        Rest(context, LeavingFrames, LeavingFrames);
    }
}

}  // namespace AutoPlay
