/*
 * Runs one prize through its cycle: it draws a model, travels along its lane, may be armed and
 * taken, and draws again when it wraps to the other side. FixedUpdate moves it, while Update
 * decides whether it is shown and whether it wraps. A taken prize is held still, and the motion it
 * misses gathers in heldOffset until Refresh puts it back in the row. Initialize comes before all
 * of this, since it supplies the models, the indices and the visible range.
 */
#include "game/main_game/Prize.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/main_game/MainGameConstants.h"
#include "game/shell/RequireLinks.h"

namespace MainGame {
namespace {

constexpr float WrapBound = MainGameConstants::PrizeWrapBound;

// A displacement given in the object's own axes, in world axes.
Engine::Vector3 AlongOwnAxes(Engine::Vector3 step, float rotationDegrees) {
    // A plain turn in the xy plane: at 90 degrees a step of (1, 0) becomes (0, 1). The z part
    // passes through unchanged.
    const float radians = rotationDegrees * Engine::kDegToRad;
    const auto [c, s] = Engine::CosSinOf(radians);
    return {step.x * c - step.y * s, step.x * s + step.y * c, step.z};
}

}  // namespace

std::string Prize::TriggerTag() const { return successTrigger->Object().Tag(); }

void Prize::Awake() {
    RequireLink(mySprite, "Prize", "mySprite");
    RequireLink(scoreLabel, "Prize", "scoreLabel");
    RequireLink(bonusScoreLabel, "Prize", "bonusScoreLabel");
    RequireLink(myCollider, "Prize", "myCollider");
    RequireLink(successTrigger, "Prize", "successTrigger");
}

void Prize::Initialize(int index, int laneIndex) {
    const int skinId = PlayerDataManager::Instance().SelectPrizeSkinId();
    // Without the cache: every prize draws from a copy of its own.
    prizeMaster = MasterDataManager::Instance().Load<Data::Master::PrizeMaster>(
        PrizeMasterPathPrefix + std::to_string(skinId), false);
    TakeViewport();
    // The index and isFirstSpawn must be set before Refresh below: the draw reads isFirstSpawn,
    // and a bonus effect started there takes the index as its id.
    this->index = index;
    this->laneIndex = laneIndex;
    isFirstSpawn = true;
    // Each lane lies two orders behind the one before it: lane 0 has the default order, lane 1 two
    // less, lane 2 four less.
    mySprite->SetSortingOrder(DefaultSpriteOrder - 2 * laneIndex);
    scoreLabel->SetAlpha(0);
    bonusScoreLabel->SetAlpha(0);
    Refresh(true);
}

// The camera is not expected to move after the field is built.
void Prize::TakeViewport() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        // Without a camera nothing tells what is on screen: count everything as visible.
        Engine::Log::Error("Prize: no main camera; every prize counts as on screen");
        viewportLeft = -std::numeric_limits<float>::infinity();
        viewportRight = std::numeric_limits<float>::infinity();
        return;
    }
    // The range is widened on both sides, so a prize whose centre is just past the edge still
    // counts as visible.
    viewportLeft = camera->ViewportToWorldPoint({0, 0}).x - CameraOutMargin;
    viewportRight = camera->ViewportToWorldPoint({1, 0}).x + CameraOutMargin;
}

// Makes the prize ready to be armed again, with its colliders off until Activate. With isRespawn
// false it keeps its model and, if it was taken, stays taken; with true it draws a new model and
// can be taken again.
void Prize::Refresh(bool isRespawn) {
    SetColliderAndTriggerEnabled(false);
    LetGo();
    successTrigger->TriggerEnterEvent = [this](Engine::Collider2D& other) { OnSuccessTrigger(other); };
    if (isRespawn) {
        isAcquired = false;
        DrawModel();
    }
    isFirstSpawn = false;
}

// Back into its place in the row, which moved on meanwhile: the wrap that
// comes due, if any, happens in the next frame step.
void Prize::LetGo() {
    if (!isHeld) return;
    isHeld = false;
    // Held for 20 steps at 0.05 per step, the prize jumps forward by 1 here, to where it would be
    // had it never stopped.
    GetTransform().SetPosition(GetTransform().Position() + heldOffset);
    heldOffset = {};
}

void Prize::DrawModel() {
    if (!prizeMaster) return;  // the loader has said why
    // A prize's first model is never fake.
    model = &prizeMaster->FetchRandomModel(isFirstSpawn);
    mySprite->SetSprite(model->spSkin.Load());
    successTrigger->Object().SetTag(Data::Model::TriggerTagOf(model->kind));
    // The last model may have been a bonus one, whose effect must not run on over the new picture.
    StopBonusEffect();
    if (Data::Model::IsShowingBonusEffect(model->kind)) PlayBonusEffect();
}

// Arms the prize only if it is untaken, in the target lane and in the visible range, so no prize
// is caught out of sight.
void Prize::Activate(int targetLaneIndex) {
    // A prize without a model has nothing to give.
    if (isAcquired || !model || targetLaneIndex != laneIndex || !IsInViewport()) return;
    SetColliderAndTriggerEnabled(true);
}

// The picture stays hidden only if the prize is taken, because SwitchDisplay then leaves it alone
// until the next respawn. For an untaken prize the next Update decides again.
void Prize::Deactivate() {
    SetColliderAndTriggerEnabled(false);
    Hide();
}

void Prize::ChangeMoveSpeed(float speed) {
    moveSpeed = {speed, moveSpeed.y, moveSpeed.z};
    // Prizes stand still until the first call. The flag is not cleared here for a speed of 0, so
    // the wrap check goes on.
    isMoveStart = true;
}

void Prize::PlayPendulumAnimation() {
    // The sequence is built once and then reused: a swing in progress is left alone, and a paused
    // one starts over.
    if (pendulumSequence) {
        if (!pendulumSequence->IsPlaying()) pendulumSequence->Restart(true);
        return;
    }
    Engine::Tween swing =
        Engine::TransformTweens::RotateZ(mySprite->GetTransform(), PendulumAngle, PendulumSeconds).SetEase(easePendulum);
    pendulumSequence = Engine::Sequence::Create().Append(swing).SetLoops(Engine::TweenNode::kEndless);
}

void Prize::StopPendulumAnimation() {
    // Paused, not killed, so that PlayPendulumAnimation can restart it. The angle is reset by hand
    // because pausing leaves the picture tilted.
    if (pendulumSequence) pendulumSequence->Pause();
    mySprite->GetTransform().SetLocalRotationZ(0);
}

void Prize::PlaySuccessAnimation(int score) {
    PlayScoreAnimation(*scoreLabel, std::to_string(score), ScoreLabelDelay);
    // With no bonus the second label is never started and stays transparent.
    if (bonusScore > 0)
        PlayScoreAnimation(*bonusScoreLabel, bonusScorePrefix + std::to_string(bonusScore), BonusScoreLabelDelay);
}

void Prize::PlayScoreAnimation(Engine::WorldLabel& target, const std::string& text, float delay) {
    target.SetText(text);
    Engine::Transform& transform = target.GetTransform();
    // The rise is relative to where the label stands, so its place is noted here and restored at
    // the end. Otherwise each later score would start higher than the last.
    const Engine::Vector3 restPosition = transform.LocalPosition();
    const Engine::Ref<Engine::WorldLabel> label(&target);

    // The fade-out is started by the end of the fade-in and is not part of the sequence below, so
    // it does not lengthen it.
    Engine::Tween fadeIn = Engine::RenderTweens::Fade(target, 1, ScoreFadeInSeconds).OnComplete([label] {
        if (label) Engine::RenderTweens::Fade(*label, 0, ScoreFadeOutSeconds);
    });
    Engine::Sequence sequence = Engine::Sequence::Create();
    if (delay > 0) sequence.SetDelay(delay);
    sequence.Append(Engine::TransformTweens::MoveLocalY(transform, ScoreRiseDistance, ScoreRiseSeconds).SetRelative())
        .Join(fadeIn)
        .OnComplete([label, restPosition] {
            if (label) label->GetTransform().SetLocalPosition(restPosition);
        })
        .Play();
}

void Prize::PlayBonusEffect() {
    StopBonusEffect();
    const Engine::Ref<Engine::SpriteRenderer> sprite = mySprite;
    bonusEffect = Engine::Tween::FromTo<float>(1.f, -1.f, BonusEffectSeconds,
                                               [sprite](float rate) {
                                                   if (sprite) sprite->SetFloat(Engine::SpriteRenderer::kEffectPos, rate);
                                               })
                      .SetEase(Engine::Ease::OutQuad)
                      .SetLoops(Engine::TweenNode::kEndless, Engine::LoopType::Restart)
                      .SetId(index)
                      .SetTarget(sprite);
}

// Stopping the tween alone would leave the picture with the last rate it was given, so the rest
// value is written too.
void Prize::StopBonusEffect() {
    if (!bonusEffect) return;
    // On destruction the picture may already be gone with its object.
    if (mySprite) mySprite->SetFloat(Engine::SpriteRenderer::kEffectPos, Engine::SpriteRenderer::kEffectRest);
    bonusEffect->Kill();
}

void Prize::SetColliderAndTriggerEnabled(bool isEnabled) {
    myCollider->SetEnabled(isEnabled);
    successTrigger->SetEnabled(isEnabled);
}

void Prize::SwitchDisplay() {
    // This also keeps a prize hidden by Deactivate from reappearing in the next frame.
    if (isAcquired) return;  // a taken prize keeps whatever it shows
    SetPictureVisible(IsInViewport());
}

void Prize::Show() { SetPictureVisible(true); }

void Prize::Hide() { SetPictureVisible(false); }

void Prize::SetPictureVisible(bool isVisible) {
    mySprite->SetEnabled(isVisible);
}

bool Prize::IsInViewport() const {
    const float x = GetTransform().Position().x;
    return viewportLeft <= x && x <= viewportRight;
}

// Works at both bounds, so it serves either direction of travel. The respawn at the end is what
// brings a taken prize back into play, with a new model.
void Prize::RelocateToOpposite() {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.Position();
    if (position.x <= -WrapBound)
        position.x = WrapBound;
    else if (position.x >= WrapBound)
        position.x = -WrapBound;
    else
        return;
    transform.SetPosition(position);
    Refresh(true);
}

void Prize::OnSuccessTrigger(Engine::Collider2D& /*collider*/) {
    // Once per arming: Refresh assigns the listener again.
    successTrigger->TriggerEnterEvent = nullptr;
    // The listener runs while isAcquired and isHeld are still unset, so it must not rely on them.
    if (OnSuccessTriggerEvent) OnSuccessTriggerEvent(*this);
    isAcquired = true;
    // From here FixedUpdate stops moving the prize and Update stops wrapping it, until LetGo.
    isHeld = true;
    if (Data::Model::IsCountedForRing(Kind())) PlayCatchPop();
}

// A fake prize taken is no catch: it does not answer.
void Prize::PlayCatchPop() {
    if (catchPop) catchPop->Kill(true);  // back to the rest scale first
    Engine::Transform& picture = mySprite->GetTransform();
    // Must be the true rest scale: a size read in the middle of a pop would become the new rest,
    // and the picture would grow catch by catch.
    const Engine::Vector3 rest = picture.LocalScale();
    catchPop = Engine::Sequence::Create()
                   .Append(Engine::TransformTweens::Scale(picture, rest * CatchPopScale, CatchPopUpSeconds))
                   .Append(Engine::TransformTweens::Scale(picture, rest, CatchPopDownSeconds))
                   .SetTarget(mySprite);
}

// Prizes move in the physics step, by a distance per step that is not scaled by time.
void Prize::FixedUpdate() {
    if (!isMoveStart) return;
    Engine::Transform& transform = GetTransform();
    // Reversal negates the whole vector and leaves moveSpeed itself untouched, so a later change
    // of speed keeps the direction.
    const Engine::Vector3 step = isReverseMove ? moveSpeed * -1.f : moveSpeed;
    const Engine::Vector3 move = AlongOwnAxes(step, transform.RotationZ());
    if (isHeld)
        heldOffset = heldOffset + move;
    else
        transform.SetPosition(transform.Position() + move);
}

void Prize::Update() {
    SwitchDisplay();
    // A held prize must not wrap, because the respawn would give it a new model and mark it
    // untaken in the middle of the throw.
    if (isMoveStart && !isHeld) RelocateToOpposite();
}

void Prize::OnDestroy() {
    StopBonusEffect();
    // The pendulum loops endlessly, so it has to be ended here.
    if (pendulumSequence) pendulumSequence->Kill();
    if (catchPop) catchPop->Kill();
}

}  // namespace MainGame
