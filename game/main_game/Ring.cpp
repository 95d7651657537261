/*
 * Runs one ring through a throw as a state machine stepped once a frame. A press starts the aim,
 * the release turns the finger's path into a single push on the rigid body, and the sign of the
 * vertical velocity then tells the rise from the fall. The sensor callbacks only set flags, which
 * UpdateFall weighs to choose the outcome. Initialize has to run before Refresh or Stop, since
 * both move the ring to the spawn point it records. Once EndThrow has reported, only Refresh or
 * Stop leaves the End state.
 */
#include "game/main_game/Ring.h"

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycaster.h"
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

// Scales every component by one factor, so the direction is kept: length 12 with a limit of 9 is
// multiplied by 0.75. A zero vector is returned as it is and never divides by its length.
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
    // Without a pair the renderers keep the sprites they already have.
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
    // Has to come before Refresh, which moves the ring to spawnPosition.
    spawnPosition = GetTransform().Position();
    Refresh();
}

void Ring::Refresh() {
    myState = State::Wait;
    touchStartPosition = {};
    isCollisionRight = isSuccessTriggerEntered = isCollisionLeft = false;
    aimingTimer = 0;
    forceFailureTimer = 0;
    restTimer = 0;
    landingFloor.reset();
    SetColliderEnabled(false);
    // A blink still running from the last miss would go on hiding the reset ring.
    StopBlinkAnimation();
    spRingTop->SetSortingOrder(RingTopDefaultSortOrder);
    GetTransform().SetPosition(spawnPosition);
    GetTransform().SetRotationZ(0);
    // Holds the ring in place until ThrowBy turns the simulation on again; the speeds are cleared
    // so that nothing of the last throw adds to the next.
    myRigid2D->SetSimulated(false);
    myRigid2D->SetVelocity({0, 0});
    myRigid2D->SetAngularVelocity(0);
}

void Ring::Stop() {
    Refresh();
    // Set after Refresh, which leaves the state at Wait.
    myState = State::Stop;
}

void Ring::SetRingTopSpriteOrder(int targetIndex) {
    // Lane 0 gives 5, lane 1 gives 3, and -1 gives 7, in front of them all. The step of 2 leaves
    // one order free between neighbouring lanes.
    spRingTop->SetSortingOrder(RingTopFallingSortOrder - 2 * targetIndex);
}

// While game time stands still (the open menu pauses the play) the ring
// takes no aim and counts no time: a press then belongs to the menu, and so
// did the press that opened it, whose release the ring never sees.
void Ring::Update() {
    if (Engine::Time::TimeScale() == 0) {
        // Only an aim is dropped; a throw or a fall keeps its state and timers and goes on once
        // time runs again.
        if (myState == State::Aim) {
            myState = State::Wait;
            aimingTimer = 0;
        }
        return;
    }
    switch (myState) {
        case State::Wait: UpdateWait(); break;
        case State::Aim: UpdateAim(); break;
        case State::Throw: UpdateThrow(); break;
        case State::Fall: UpdateFall(); break;
        case State::End:
        case State::Stop: break;
    }
}

// A press that lands on the UI (a button, an open panel or its blocker) is the UI's.
void Ring::UpdateWait() {
    if (!Engine::Input::GetPointerDown() || Engine::UiRaycaster::Raycast(Engine::Input::PointerPosition())) return;
    const auto pressed = PointerWorldPosition();
    if (!pressed) return;
    touchStartPosition = *pressed;
    // With the ring at y = -5, a press at -5.5 starts an aim and one at -6.5 does not. There is no
    // limit above the ring or to its sides.
    if (touchStartPosition.y < GetTransform().Position().y - AimStartMargin) return;
    // Frames start at 0 because the UpdateAim call below counts the press frame. aimingTimer is
    // not cleared here, so every way back to Wait has to zero it.
    aim = {Engine::Input::PointerPosition(), {}, 0};
    myState = State::Aim;
    // Run in the same frame, so a release that arrives together with the press is not lost.
    UpdateAim();
}

void Ring::UpdateAim() {
    aimingTimer += Engine::Time::DeltaTime();
    ++aim.frames;
    if (!Engine::Input::GetPointerUp()) return;
    aim.end = Engine::Input::PointerPosition();
    const auto released = PointerWorldPosition();
    // Without a camera the swipe is zero, which the distance test below turns down.
    const Engine::Vector3 swipe = released ? *released - touchStartPosition : Engine::Vector3{};
    // Judged only at the release: a finger held too long cancels the aim when it lifts, not when
    // the second is over. Downward swipes fail the distance test as well.
    if (aimingTimer > AimTimeOut || swipe.y <= SwipeEnableDistance) {
        aimingTimer = 0;
        myState = State::Wait;
        return;
    }
    lastSwipe = aim;
    ThrowBy(swipe);
}

// A longer swipe throws harder, up to a limit, and a quicker one harder
// still: the factor runs from 2 for an instant flick to 1 after a whole second.
void Ring::ThrowBy(Engine::Vector3 swipe) {
    // Height counts double before the limit applies. A swipe of {3, 2} becomes {3, 4}, length 5,
    // and stays whole; after 0.25 s at the default force the strength is 1.75 * 200 = 350, a push
    // of {1050, 1400}.
    const Engine::Vector3 direction = ShortenedTo({swipe.x, 2 * swipe.y, swipe.z}, MaxThrowLength);
    const float strength = ((AimTimeOut - aimingTimer) + 1) * force;
    myRigid2D->SetSimulated(true);
    myRigid2D->AddForce((direction * strength).XY(), Engine::ForceMode2D::Force);
    myState = State::Throw;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Ring_Throw);
}

void Ring::UpdateThrow() {
    // Zero counts as rising, so a frame that still reads the resting velocity from before the push
    // does not start the fall.
    if (myRigid2D->Velocity().y >= 0) {
        if (OnRise) OnRise(reachPoint->GetTransform().Position());
        return;
    }
    // Called before the colliders go on and before UpdateFall, so the controller can arm a lane
    // and set the landing floor before either matters.
    if (OnFallStart) OnFallStart(reachPoint->GetTransform().Position());
    SetColliderEnabled(true);
    myState = State::Fall;
    UpdateFall();
}

void Ring::UpdateFall() {
    forceFailureTimer += Engine::Time::DeltaTime();
    // Tested first, so running out of time or view wins over a landing noted in the same frame.
    if (forceFailureTimer >= FallTimeOut || IsFallenOutOfView()) {
        EndThrow(ThrowEndType::ForceFailure);
        return;
    }
    const bool isLanded = isCollisionLeft && isCollisionRight;
    // IsComeToRest adds to its timer, so it must be asked no more than once a frame.
    if (!isLanded && !IsComeToRest() && !IsBelowLandingFloor()) return;
    const bool isSuccess = isLanded && isSuccessTriggerEntered;
    // Started before EndThrow, so that a callback which resets the ring also stops the blink.
    if (!isSuccess) PlayBlinkAnimation();
    EndThrow(isSuccess ? ThrowEndType::Success : ThrowEndType::Failure);
}

// Wedged between prizes or lying on one, a ring stops: free flight never stays
// this slow for long, as gravity speeds it up again within a step.
bool Ring::IsComeToRest() {
    // The comparison is strict, so a limit left at 0 is never met and switches this test off.
    const bool isSlow = myRigid2D->Velocity().Magnitude() < restSpeed &&
                        std::abs(myRigid2D->AngularVelocity()) < restAngularSpeed;
    // A single fast frame starts the count over.
    restTimer = isSlow ? restTimer + Engine::Time::DeltaTime() : 0;
    return restTimer >= restSeconds;
}

bool Ring::IsBelowLandingFloor() const {
    // With a floor at 2 and a depth of 1.5, the ring has missed below 0.5. An infinite depth never
    // triggers this, nor does a floor that has not been set.
    return landingFloor && GetTransform().Position().y < *landingFloor - missDepth;
}

void Ring::EndThrow(ThrowEndType type) {
    // Set before the callback, which may call Refresh; set afterwards, it would overwrite the new
    // Wait state.
    myState = State::End;
    if (OnThrowEnd) OnThrowEnd(type);
}

bool Ring::IsFallenOutOfView() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a camera only the fall timer can force the end.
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
    // The routine may have been stopped while the sprites were hidden.
    SetSpritesEnabled(true);
}

// Six steps of 0.2 s take 1.2 s: steps 0, 2 and 4 hide the ring, 1, 3 and 5 show it. BlinkSteps
// has to stay even, or the ring would end up hidden.
Engine::Routine Ring::BlinkAnimation() {
    bool isVisible = false;
    for (int step = 0; step < BlinkSteps; ++step) {
        SetSpritesEnabled(isVisible);
        co_await Engine::WaitForSeconds(BlinkInterval);
        isVisible = !isVisible;
    }
}

void Ring::HandleSuccessTrigger(Engine::Collider2D& collider) {
    // Entries during the rise are ignored; one that counts holds until Refresh, even if the ring
    // moves off again.
    if (myState == State::Fall && Data::Model::IsTriggerTagCounted(collider.Object().Tag())) isSuccessTriggerEntered = true;
}

void Ring::OnEnterLeftCollider(const Engine::Collision2D& contact) {
    // The flag stays set after contact ends, so the two sides may touch the lane at different
    // moments and still make a landing.
    if (!isCollisionLeft && contact.otherObject && contact.otherObject->CompareTag(kLaneTag)) isCollisionLeft = true;
}

void Ring::OnEnterRightCollider(const Engine::Collision2D& contact) {
    if (!isCollisionRight && contact.otherObject && contact.otherObject->CompareTag(kLaneTag)) isCollisionRight = true;
}

}  // namespace MainGame
