#pragma once
#include <array>
#include <functional>
#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/EnumExtensions.h"
#include "game/util/Collision2DHandler.h"

namespace MainGame {

// The thrown ring. It waits at its spawn point, aims on a press, is thrown by
// an upward swipe, tells its controller where it starts to fall, and reports
// how the throw ended once both sides have landed, or it fell too long or too
// far. After reporting it does nothing until the controller resets it.
class Ring : public Engine::Component {
public:
    enum class State : int { Wait = 0, Aim = 1, Throw = 2, Fall = 3, End = 4, Stop = 5 };
    friend constexpr std::array<ExtensionMethods::EnumEntry<State>, 6> EnumDeclaration(State) {
        return {{{State::Wait, "Wait"},
                 {State::Aim, "Aim"},
                 {State::Throw, "Throw"},
                 {State::Fall, "Fall"},
                 {State::End, "End"},
                 {State::Stop, "Stop"}}};
    }

    enum class ThrowEndType : int { Success = 0, Failure = 1, ForceFailure = 2 };
    friend constexpr std::array<ExtensionMethods::EnumEntry<ThrowEndType>, 3> EnumDeclaration(ThrowEndType) {
        return {{{ThrowEndType::Success, "Success"},
                 {ThrowEndType::Failure, "Failure"},
                 {ThrowEndType::ForceFailure, "ForceFailure"}}};
    }

    static constexpr int RingTopDefaultSortOrder = 20;
    static constexpr int RingTopFallingSortOrder = 5;
    static constexpr float AimTimeOut = 1.0f;
    static constexpr float FallTimeOut = 2.0f;
    static constexpr float SwipeEnableDistance = 0.3f;
    // A press this far below the ring does not start an aim.
    static constexpr float AimStartMargin = 1.0f;
    // Longer throw directions are shortened to this length.
    static constexpr float MaxThrowLength = 9.0f;
    // Half a screen below the bottom edge the ring is given up.
    static constexpr float FallOutViewportY = -0.5f;
    static constexpr float BlinkInterval = 0.2f;
    static constexpr int BlinkSteps = 6;
    static constexpr float DefaultForce = 200.f;

    // The gesture of the last throw: where the finger went down and came up,
    // in screen pixels, and over how many frames (the press frame counts).
    struct Swipe {
        Engine::Vector2 start;
        Engine::Vector2 end;
        int frames = 0;
    };

    // Editor-set.
    Engine::Ref<Engine::Rigidbody2D> myRigid2D;
    Engine::Ref<Util::Collision2DHandler> leftCollider2D;
    Engine::Ref<Util::Collision2DHandler> rightCollider2D;
    Engine::Ref<Util::Collision2DHandler> checkSuccessTrigger;
    Engine::Ref<Engine::SceneObject> reachPoint;
    Engine::Ref<Engine::SpriteRenderer> spRingTop;
    Engine::Ref<Engine::SpriteRenderer> spRingBottom;
    float force = DefaultForce;
    // A falling ring slower than this (world units and degrees a second) for
    // restSeconds has come to rest: when that is not a landing on both sides
    // it has missed, and shows it at once instead of waiting out FallTimeOut.
    float restSpeed = 0;
    float restAngularSpeed = 0;
    float restSeconds = FallTimeOut;
    // A falling ring this far (world units) below the lowest place it could
    // still land on has plainly missed, and shows it at once too.
    float missDepth = std::numeric_limits<float>::infinity();

    // Assigned by the controller after Initialize; any may stay unset.
    std::function<void(ThrowEndType)> OnThrowEnd;
    std::function<void(Engine::Vector3)> OnFallStart;
    // Every frame the thrown ring rises, with its reach point.
    std::function<void(Engine::Vector3)> OnRise;

    State MyState() const { return myState; }
    Engine::Vector3 TouchStartPosition() const { return touchStartPosition; }
    Engine::Vector3 SpawnPosition() const { return spawnPosition; }
    float AimingTimer() const { return aimingTimer; }
    float ForceFailureTimer() const { return forceFailureTimer; }
    float RestTimer() const { return restTimer; }
    bool IsSuccessTriggerEntered() const { return isSuccessTriggerEntered; }
    bool IsCollisionLeft() const { return isCollisionLeft; }
    bool IsCollisionRight() const { return isCollisionRight; }
    const Swipe& LastSwipe() const { return lastSwipe; }

    // Once, when the controller's scene starts: wires the sensors and takes
    // the current position as the spawn point.
    void Initialize();
    // Back to the spawn point, waiting for the next throw.
    void Refresh();
    // Refresh, then ignore all input until the next Refresh.
    void Stop();
    // While falling onto lane `targetIndex` (-1: none) the front of the ring
    // is drawn behind that lane's prizes and before those further back.
    void SetRingTopSpriteOrder(int targetIndex);
    // The lowest height the falling ring can still land at (the armed lane's
    // top, or the lowest lane's with none armed), until the next Refresh.
    void SetLandingFloor(float worldY) { landingFloor = worldY; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateWait();
    void UpdateAim();
    void UpdateThrow();
    void UpdateFall();
    void ThrowBy(Engine::Vector3 swipe);
    void EndThrow(ThrowEndType type);
    bool IsFallenOutOfView() const;
    bool IsComeToRest();
    bool IsBelowLandingFloor() const;

    void SetColliderEnabled(bool isEnabled);
    void SetSpritesEnabled(bool isEnabled);
    void PlayBlinkAnimation();
    void StopBlinkAnimation();
    Engine::Routine BlinkAnimation();

    void HandleSuccessTrigger(Engine::Collider2D& collider);
    void OnEnterLeftCollider(const Engine::Collision2D& contact);
    void OnEnterRightCollider(const Engine::Collision2D& contact);

    State myState = State::Wait;
    Engine::Vector3 touchStartPosition;
    Engine::Vector3 spawnPosition;
    float aimingTimer = 0;
    float forceFailureTimer = 0;
    float restTimer = 0;
    std::optional<float> landingFloor;
    bool isSuccessTriggerEntered = false;
    bool isCollisionLeft = false;
    bool isCollisionRight = false;
    Swipe aim;        // the gesture of the aim in progress
    Swipe lastSwipe;  // the gesture that threw last
};

}  // namespace MainGame
