#pragma once
#include "app/autoplay/ScenePlayer.h"
#include "app/autoplay/Thrower.h"

namespace AutoPlay {

// The guided first play: throws at the prize the tutorial shows until it
// shows none, then leaves for the title.
class TutorialPlayer : public ScenePlayer {
public:
    void Observe(PlayContext& context) override { thrower_.Observe(context.Frame(), 0); }
    void Step(PlayContext& context) override;

protected:
    void OnEnter(PlayContext& context) override;

private:
    Thrower thrower_;
};

}  // namespace AutoPlay
