#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/data/master/PrizeMaster.h"
#include "game/util/Collision2DHandler.h"

namespace MainGame {

// One target on a lane. It draws its prize from the prize master of the
// player's prize skin, shows its picture only on screen, slides along the
// lane once set moving and comes back as a freshly drawn prize on the far
// side of the row. Armed under a falling ring, it reports itself when its
// success trigger gets into the ring, then plays its score animation.
class Prize : public Engine::Component {
public:
    static constexpr int DefaultSpriteOrder = 6;
    static constexpr float CameraOutMargin = 0.5f;

    static constexpr const char* PrizeMasterPathPrefix = "Data/PrizeMaster_";

    // The score label rises this far in its parent's space while it shows.
    static constexpr float ScoreRiseDistance = 1.0f;
    static constexpr float ScoreRiseSeconds = 1.0f;
    static constexpr float ScoreFadeInSeconds = 0.2f;
    static constexpr float ScoreFadeOutSeconds = 0.8f;
    // The score label starts at once; the bonus label follows.
    static constexpr float ScoreLabelDelay = -100.f;
    static constexpr float BonusScoreLabelDelay = 0.2f;
    static constexpr float BonusEffectSeconds = 2.0f;
    static constexpr float PendulumAngle = -40.f;
    static constexpr float PendulumSeconds = 1.0f;
    // The catch is answered the moment the prize passes into the ring: its
    // picture swells and settles (the points still count when the throw settles).
    static constexpr float CatchPopScale = 1.3f;
    static constexpr float CatchPopUpSeconds = 0.08f;
    static constexpr float CatchPopDownSeconds = 0.2f;

    // Editor-set.
    Engine::Ref<Engine::SpriteRenderer> mySprite;     // its material carries the bonus sweep
    Engine::Ref<Engine::WorldLabel> scoreLabel;
    Engine::Ref<Engine::WorldLabel> bonusScoreLabel;
    std::string bonusScorePrefix;  // written before the bonus, so it reads apart from the score
    Engine::AnimationCurve easePendulum;
    Engine::Ref<Util::Collision2DHandler> myCollider;      // solid: the ring bounces off it
    Engine::Ref<Util::Collision2DHandler> successTrigger;  // tagged by the prize's kind

    // The creator's listener for "taken"; it must be set before the prize is armed.
    std::function<void(Prize&)> OnSuccessTriggerEvent;

    int Index() const { return index; }
    int LaneIndex() const { return laneIndex; }
    // None only when the prize master could not be loaded.
    const Data::Model::Prize* Model() const { return model; }
    const std::shared_ptr<Data::Master::PrizeMaster>& PrizeMaster() const { return prizeMaster; }
    int BonusScore() const { return bonusScore; }
    float ViewportLeft() const { return viewportLeft; }
    float ViewportRight() const { return viewportRight; }
    const std::optional<Engine::Sequence>& PendulumSequence() const { return pendulumSequence; }
    const std::optional<Engine::Tween>& BonusEffect() const { return bonusEffect; }
    const std::optional<Engine::Sequence>& CatchPop() const { return catchPop; }
    Engine::Vector3 MoveSpeed() const { return moveSpeed; }
    bool IsMoveStart() const { return isMoveStart; }
    bool IsReverseMove() const { return isReverseMove; }
    bool IsAcquired() const { return isAcquired; }
    // Caught in the current throw and not yet settled: it stays where the
    // ring caught it, neither moving nor wrapping, so the prize the ring
    // holds is the one that pays and the ring is not dragged off with it.
    bool IsHeld() const { return isHeld; }
    bool IsFirstSpawn() const { return isFirstSpawn; }

    int Score() const { return model ? model->score : 0; }
    // Normal while there is no model.
    Data::Model::PrizeKind Kind() const { return model ? model->kind : Data::Model::PrizeKind::Normal; }
    std::string TriggerTag() const;

    // Set-up after creation: the running number and the lane of the prize.
    void Initialize(int index, int laneIndex);
    // Disarms the prize and re-arms its success listener; a respawn also draws a new prize.
    void Refresh(bool isRespawn);
    // Arms the prize when it is on the target lane, not taken and on screen.
    void Activate(int targetLaneIndex);
    // Disarms and hides it.
    void Deactivate();
    void ChangeMoveSpeed(float speed);
    void ChangeMoveDirection() { isReverseMove = !isReverseMove; }
    void SetBonusScore(int bonus) { bonusScore = bonus; }
    void PlayPendulumAnimation();
    void StopPendulumAnimation();
    void PlaySuccessAnimation(int score);
    void PlayScoreAnimation(Engine::WorldLabel& target, const std::string& text, float delay);
    void PlayBonusEffect();
    void StopBonusEffect();
    void SetColliderAndTriggerEnabled(bool isEnabled);
    void SwitchDisplay();
    void Show();
    void Hide();
    bool IsInViewport() const;
    // The wrap-around at the ends of the row.
    void RelocateToOpposite();
    void OnSuccessTrigger(Engine::Collider2D& collider);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeViewport();
    void DrawModel();
    void SetPictureVisible(bool isVisible);
    void PlayCatchPop();
    void LetGo();

    int index = 0;
    int laneIndex = 0;
    const Data::Model::Prize* model = nullptr;  // points into prizeMaster, which it keeps
    std::shared_ptr<Data::Master::PrizeMaster> prizeMaster;
    int bonusScore = 0;
    float viewportLeft = 0;
    float viewportRight = 0;
    std::optional<Engine::Sequence> pendulumSequence;
    std::optional<Engine::Tween> bonusEffect;
    std::optional<Engine::Sequence> catchPop;
    Engine::Vector3 moveSpeed;
    bool isMoveStart = false;
    bool isReverseMove = false;
    bool isAcquired = false;
    bool isFirstSpawn = false;
    bool isHeld = false;
    // The way the row moved on while the prize was held; it catches up when let go.
    Engine::Vector3 heldOffset;
};

}  // namespace MainGame
