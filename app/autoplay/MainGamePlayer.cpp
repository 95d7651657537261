/*
 * Each step either lets the thrower play the ring or, once the game has ended and the thrower is
 * not watching, answers the result window. The flags are cleared on entering the scene; they hold
 * the play to one continue and one retirement, and the end is announced once each time it comes.
 */
#include "app/autoplay/MainGamePlayer.h"

#include <string>

#include "app/autoplay/AutoPlayRecord.h"
#include "engine/core/Runtime.h"
#include "game/main_game/MainGameManager.h"
#include "game/main_game/Ring.h"
#include "game/shell/Score.h"

namespace AutoPlay {

void MainGamePlayer::OnEnter(PlayContext& context) {
    thrower_.Reset();
    isContinued_ = isRetired_ = isResultSeen_ = false;
    context.Record().AddPlay();
    context.Say("starts play " + std::to_string(context.Record().Plays()));
}

void MainGamePlayer::Observe(PlayContext& context) {
    // Unlike Step, this also runs while a gesture is under way, so the thrower misses no frame as
    // long as there is a manager.
    if (const auto* manager = Engine::FindObjectOfType<MainGame::MainGameManager>())
        thrower_.Observe(context.Frame(), manager->Difficulty());
}

void MainGamePlayer::Step(PlayContext& context) {
    const auto* manager = Engine::FindObjectOfType<MainGame::MainGameManager>();
    const MainGame::Ring* ring = manager ? manager->ring.Get() : nullptr;
    if (!ring) return;
    const int difficulty = manager->Difficulty();
    context.Record().NoteDifficulty(difficulty);
    if (manager->IsGameEnd() && !thrower_.IsWatching()) {
        PlayResult(context, difficulty, manager->score ? manager->score->Number() : 0);
        return;
    }
    // Cleared while play goes on, so that the end after a continue is announced too.
    isResultSeen_ = false;
    thrower_.Step(context, *ring, difficulty);
}

void MainGamePlayer::PlayResult(PlayContext& context, int difficulty, int score) {
    if (!isResultSeen_) {
        isResultSeen_ = true;
        context.Say("the play ends at level " + std::to_string(difficulty) + " with " + std::to_string(score) +
                    " points");
    }
    // isContinued_ outlasts the continued play, so at its next end only retiring is left.
    if (!isContinued_ && TapWhenNoticed(context, "btnContinue")) {
        isContinued_ = true;
        context.Record().AddContinue();
        context.Say("continues");
    } else if (!isRetired_ && TapWhenNoticed(context, "btnRetire")) {
        isRetired_ = true;
        context.Record().AddRetire();
        context.Say("retires");
    }
}

}  // namespace AutoPlay
