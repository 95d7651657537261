#pragma once
#include "app/autoplay/ScenePlayer.h"
#include "app/autoplay/Thrower.h"

namespace AutoPlay {

// A play of the main game: throws until the lives run out, then continues
// once when the result window offers it, and retires at the next end.
class MainGamePlayer : public ScenePlayer {
public:
    void Observe(PlayContext& context) override;
    void Step(PlayContext& context) override;

protected:
    void OnEnter(PlayContext& context) override;

private:
    void PlayResult(PlayContext& context, int difficulty, int score);

    Thrower thrower_;
    bool isContinued_ = false;
    bool isRetired_ = false;
    bool isResultSeen_ = false;
};

}  // namespace AutoPlay
