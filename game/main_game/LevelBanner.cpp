/*
 * Announces a level with one sequence: the label shrinks from 1.4 to its normal size, the group
 * holds, then fades to nothing, 1.6 seconds in all. The group's alpha alone decides whether the
 * sign is seen.
 */
#include "game/main_game/LevelBanner.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/shell/RequireLinks.h"
#include "game/text/Texts.h"

namespace MainGame {

void LevelBanner::Awake() {
    RequireLink(group, "LevelBanner", "group");
    RequireLink(levelLabel, "LevelBanner", "levelLabel");
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
}

void LevelBanner::OnDestroy() { animation.Kill(); }

void LevelBanner::Play(int level) {
    // A fade still running from the last rise would otherwise pull down the alpha set below.
    animation.Kill();
    levelLabel->SetText(Texts::Get(levelTextKey, {{"level", std::to_string(level)}}));
    group->SetAlpha(1);
    Engine::Transform& label = levelLabel->GetTransform();
    label.SetLocalScale({PopScale, PopScale, 1});
    animation = Engine::Sequence::Create()
                    .Append(Engine::TransformTweens::Scale(label, 1, PopSeconds).SetEase(Engine::Ease::OutBack))
                    .AppendInterval(HoldSeconds)
                    .Append(Engine::UiTweens::Fade(*group, 0, FadeSeconds))
                    .SetTarget(Engine::Ref<LevelBanner>(this));
}

}  // namespace MainGame
