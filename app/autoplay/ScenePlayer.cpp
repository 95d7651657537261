/*
 * Gives scene players human-like delays counted in frames: a deadline per object name, set when
 * the object is first found reachable, and one rest deadline that a Step has to check for itself.
 */
#include "app/autoplay/ScenePlayer.h"

#include "engine/ui/UiQuery.h"

namespace AutoPlay {

void ScenePlayer::Enter(PlayContext& context) {
    noticedUntil_.clear();
    restUntil_ = 0;
    OnEnter(context);
}

bool ScenePlayer::TapWhenNoticed(PlayContext& context, const std::string& name) {
    if (!Engine::UiQuery::IsReachable(name)) {
        // Losing reach drops the deadline, so an object that comes back gets a new delay.
        noticedUntil_.erase(name);
        return false;
    }
    const auto noticed = noticedUntil_.find(name);
    if (noticed == noticedUntil_.end()) {
        noticedUntil_[name] = context.Frame() + context.RandomInt(ReactionMinFrames, ReactionMaxFrames);
        return false;
    }
    if (context.Frame() < noticed->second || !context.Tap(name)) return false;
    noticedUntil_.erase(noticed);
    return true;
}

void ScenePlayer::Rest(PlayContext& context, int minFrames, int maxFrames) {
    restUntil_ = context.Frame() + context.RandomInt(minFrames, maxFrames);
}

}  // namespace AutoPlay
