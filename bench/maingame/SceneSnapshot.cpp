/*
 * Reads the live scene once and copies what it shows into plain data. The world's sprites are
 * split by their angle into upright and turned ones, the score and lives are laid out from the
 * scene's own constants, and the pieces of both crackers are gathered. The snapshot doesn't follow
 * the scene afterwards, so the moment it is taken decides what the plain loops draw.
 */
#include "SceneSnapshot.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "game/main_game/BestScoreEffect.h"
#include "game/main_game/Life.h"
#include "game/main_game/MainGameManager.h"
#include "game/main_game/Ring.h"
#include "game/scenes/MainGameScene.h"
#include "game/shell/Score.h"

namespace MainGameBench {
namespace {

constexpr float kUprightDegrees = 0.01f;

void AddSprites(SceneSnapshot& snapshot) {
    std::vector<Engine::WorldRenderer*> renderers;
    Engine::WorldRenderer::CollectInDrawOrder(renderers);
    for (Engine::WorldRenderer* renderer : renderers) {
        const auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer);
        // Renderers of other kinds, and sprite renderers with no sprite set, are left out.
        if (!sprite || !sprite->GetSprite()) continue;
        const Engine::Vector2 position = sprite->GetTransform().Position().XY();
        const float degrees = sprite->GetTransform().RotationZ();
        // Leaning either way counts as turned: 0.005 degrees stays upright, -3 goes to the turned
        // list, which keeps no sorting order.
        if (std::fabs(degrees) < kUprightDegrees)
            snapshot.field.world.push_back({sprite->GetSprite(), position, sprite->SortingOrder()});
        else
            snapshot.turned.push_back({sprite->GetSprite(), position, degrees});
    }
}

// Canvas units from the lower left of the reference screen, where the scene puts them.
void AddScoreAndLives(FrameBench::Field& field, const MainGame::MainGameManager& manager) {
    using namespace MainGameScene;
    // Positions are offsets from the top edge and the panel hangs below: on a screen 1920 high, a
    // y of -40 and a height of 100 would give a lower edge of 1780.
    const float top = FrameBench::kScreenHeight;
    const Engine::Vector2 panel = ScorePanelSize;
    field.labels.push_back({std::to_string(manager.score->Number()),
                            {FrameBench::kScreenWidth / 2.f - panel.x / 2, top + ScorePanelPosition.y - panel.y, panel.x,
                             panel.y},
                            ScoreFontSize,
                            6});
    field.lifeTop = manager.ring->spRingTop->GetSprite();
    field.lifeBottom = manager.ring->spRingBottom->GetSprite();
    field.livesRow = {LifeRowPosition.x, top + LifeRowPosition.y - LifeRowSize.y, LifeRowSize.x, LifeRowSize.y};
    field.lifeSize = LifeIconSize;
    field.lifeSpacing = LifeIconSpacing;
    field.lives = manager.life->RemainNum();
}

void AddConfetti(SceneSnapshot& snapshot, const BestScoreEffect& effect) {
    // The pictures come from the left cracker, the pieces from both, left first.
    snapshot.field.confetti = effect.crackerLeft->Settings().sprites;
    for (const auto* cracker : {effect.crackerLeft.Get(), effect.crackerRight.Get()})
        for (const Engine::ParticlePiece& piece : cracker->Pieces()) snapshot.confetti.push_back(piece);
}

}  // namespace

SceneSnapshot TakeSnapshot(const MainGame::MainGameManager& manager) {
    SceneSnapshot snapshot;
    AddSprites(snapshot);
    AddScoreAndLives(snapshot.field, manager);
    AddConfetti(snapshot, *manager.bestScoreEffect);
    return snapshot;
}

}  // namespace MainGameBench
