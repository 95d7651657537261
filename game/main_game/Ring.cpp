#include "game/main_game/Ring.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "game/data/model/PrizeKind.h"
#include "game/main_game/RingSkinSprites.h"
#include "game/shell/AudioManager.h"
#include "game/shell/RequireLinks.h"

namespace MainGame {
namespace {
constexpr const char* kLaneTag = "Lane";
constexpr const char* kBlinkRoutine = "BlinkAnimation";

// The primary pointer in world space; none without a camera to convert it.
std::optional<Engine::Vector3> PointerWorldPosition() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(Engine::Input::PointerPosition());
}

Engine::Vector3 ShortenedTo(Engine::Vector3 v, float maxLength) {
    const float length = v.Magnitude();
    return length > maxLength ? v * (maxLength / length) : v;
}
}  // namespace

void Ring::Awake() {
    RequireLink(myRigid2D, "Ring", "myRigid2D");
    RequireLink(leftCollider2D, "Ring", "leftCollider2D");
    RequireLink(rightCollider2D, "Ring", "rightCollider2D");
    RequireLink(checkSuccessTrigger, "Ring", "checkSuccessTrigger");
    RequireLink(reachPoint, "Ring", "reachPoint");
    RequireLink(spRingTop, "Ring", "spRingTop");
    RequireLink(spRingBottom, "Ring", "spRingBottom");
}

void Ring::Start() {
    if (auto pair = RingSkinSprites::LoadSelected()) {
        spRingTop->SetSprite((*pair)[0]);
        spRingBottom->SetSprite((*pair)[1]);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Ring_Throw);
}

void Ring::Initialize() {
    checkSuccessTrigger->TriggerEnterEvent = [this](Engine::Collider2D& other) { HandleSuccessTrigger(other); };
    leftCollider2D->ContactEnterEvent = [this](const Engine::Collision2D& c) { OnEnterLeftCollider(c); };
    rightCollider2D->ContactEnterEvent = [this](const Engine::Collision2D& c) { OnEnterRightCollider(c); };
    spawnPosition = GetTransform().Position();
    Refresh();
}

void Ring::Refresh() {
    myState = State::Wait;
    touchStartPosition = {};
    isCollisionRight = isSuccessTriggerEntered = isCollisionLeft = false;
    aimingTimer = 0;
    forceFailureTimer = 0;
    SetColliderEnabled(false);
    StopBlinkAnimation();
    spRingTop->SetSortingOrder(RingTopDefaultSortOrder);
    GetTransform().SetPosition(spawnPosition);
    GetTransform().SetRotationZ(0);
    myRigid2D->SetSimulated(false);
    myRigid2D->SetVelocity({0, 0});
    myRigid2D->SetAngularVelocity(0);
}

void Ring::Stop() {
    Refresh();
    myState = State::Stop;
}

void Ring::SetRingTopSpriteOrder(int targetIndex) {
    spRingTop->SetSortingOrder(RingTopFallingSortOrder - 2 * targetIndex);
}

void Ring::Update() {
    switch (myState) {
        case State::Wait: UpdateWait(); break;
        case State::Aim: UpdateAim(); break;
        case State::Throw: UpdateThrow(); break;
        case State::Fall: UpdateFall(); break;
        case State::End:
        case State::Stop: break;
    }
}

void Ring::UpdateWait() {
    if (!Engine::Input::GetPointerDown()) return;
    const auto pressed = PointerWorldPosition();
    if (!pressed) return;
    touchStartPosition = *pressed;
    if (touchStartPosition.y < GetTransform().Position().y - AimStartMargin) return;
    myState = State::Aim;
    UpdateAim();
}

void Ring::UpdateAim() {
    aimingTimer += Engine::Time::DeltaTime();
    if (!Engine::Input::GetPointerUp()) return;
    const auto released = PointerWorldPosition();
    const Engine::Vector3 swipe = released ? *released - touchStartPosition : Engine::Vector3{};
    if (aimingTimer > AimTimeOut || swipe.y <= SwipeEnableDistance) {
        aimingTimer = 0;
        myState = State::Wait;
        return;
    }
    ThrowBy(swipe);
}

// A longer swipe throws harder, up to a limit, and a quicker one harder
// still: the factor runs from 2 for an instant flick to 1 after a whole second.
void Ring::ThrowBy(Engine::Vector3 swipe) {
    const Engine::Vector3 direction = ShortenedTo({swipe.x, 2 * swipe.y, swipe.z}, MaxThrowLength);
    const float strength = ((AimTimeOut - aimingTimer) + 1) * force;
    myRigid2D->SetSimulated(true);
    myRigid2D->AddForce((direction * strength).XY(), Engine::ForceMode2D::Force);
    myState = State::Throw;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Ring_Throw);
}

void Ring::UpdateThrow() {
    if (myRigid2D->Velocity().y >= 0) {
        if (OnRise) OnRise(reachPoint->GetTransform().Position());
        return;
    }
    if (OnFallStart) OnFallStart(reachPoint->GetTransform().Position());
    SetColliderEnabled(true);
    myState = State::Fall;
    UpdateFall();
}

void Ring::UpdateFall() {
    forceFailureTimer += Engine::Time::DeltaTime();
    if (forceFailureTimer >= FallTimeOut || IsFallenOutOfView()) {
        EndThrow(ThrowEndType::ForceFailure);
        return;
    }
    if (!isCollisionLeft || !isCollisionRight) return;
    if (!isSuccessTriggerEntered) PlayBlinkAnimation();
    EndThrow(isSuccessTriggerEntered ? ThrowEndType::Success : ThrowEndType::Failure);
}

void Ring::EndThrow(ThrowEndType type) {
    myState = State::End;
    if (OnThrowEnd) OnThrowEnd(type);
}

bool Ring::IsFallenOutOfView() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera && camera->WorldToViewportPoint(GetTransform().Position()).y <= FallOutViewportY;
}

// The success trigger stays on throughout: it relies on the state test instead.
void Ring::SetColliderEnabled(bool isEnabled) {
    leftCollider2D->SetEnabled(isEnabled);
    rightCollider2D->SetEnabled(isEnabled);
}

void Ring::SetSpritesEnabled(bool isEnabled) {
    spRingTop->SetEnabled(isEnabled);
    spRingBottom->SetEnabled(isEnabled);
}

void Ring::PlayBlinkAnimation() { StartRoutine(kBlinkRoutine, BlinkAnimation()); }

void Ring::StopBlinkAnimation() {
    StopRoutine(kBlinkRoutine);
    SetSpritesEnabled(true);
}

Engine::Routine Ring::BlinkAnimation() {
    bool isVisible = false;
    for (int step = 0; step < BlinkSteps; ++step) {
        SetSpritesEnabled(isVisible);
        co_await Engine::WaitForSeconds(BlinkInterval);
        isVisible = !isVisible;
    }
}

void Ring::HandleSuccessTrigger(Engine::Collider2D& collider) {
    if (myState == State::Fall && Data::Model::IsTriggerTagCounted(collider.Object().Tag())) isSuccessTriggerEntered = true;
}

void Ring::OnEnterLeftCollider(const Engine::Collision2D& contact) {
    if (!isCollisionLeft && contact.otherObject && contact.otherObject->CompareTag(kLaneTag)) isCollisionLeft = true;
}

void Ring::OnEnterRightCollider(const Engine::Collision2D& contact) {
    if (!isCollisionRight && contact.otherObject && contact.otherObject->CompareTag(kLaneTag)) isCollisionRight = true;
}

}  // namespace MainGame
