#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/main_game/Prize.h"
#include "game/main_game/Ring.h"
#include "game/scenes/TutorialScene.h"
#include "game/tutorial/TutorialManager.h"

namespace TutorialTest {

using EndType = MainGame::Ring::ThrowEndType;

using GameTest::kBackLane;
using GameTest::kFallShort;
using GameTest::kFrontLane;
using GameTest::kMiddleLane;
using GameTest::Swipe;
using GameTest::Throw;
// Onto the middle lane, well to the right of its prize.
constexpr Throw kMiddleLaneBesideThePrize{310, 150, 12};

// What the guides show: the arrow's longest stretch and the finger's highest
// rise over one loop of theirs.
struct GuideReach {
    float arrowHeight;
    float fingerRise;
};

// The whole game, booted headless on the reference screen over a fresh data
// directory with the shipped assets. An unfinished first play routes it into
// the tutorial. Throws and taps go through the engine's input path.
class TutorialFixture : public GameTest::GameFixture {
protected:
    // Boots from "Empty" and runs until the tutorial's start routine has set up the field.
    void Boot() {
        BootGame();
        RunUntil([this] {
            manager = Runtime().FindObjectOfType<Tutorial::TutorialManager>();
            return manager && manager->Prizes().size() == 3;
        });
        ASSERT_NE(manager, nullptr) << "the tutorial did not start";
        ASSERT_EQ(manager->Prizes().size(), 3u);
        // Listens in on the ring's reports on their way to the controller.
        GetRing().OnThrowEnd = [this, settle = GetRing().OnThrowEnd](EndType type) {
            reports_.push_back(type);
            settle(type);
        };
        GetRing().OnFallStart = [this, arm = GetRing().OnFallStart](Engine::Vector3 position) {
            arm(position);
            if (onArmed) onArmed();
        };
    }

    MainGame::Ring& GetRing() const { return *manager->ring; }
    MainGame::Prize* ShownPrize() const {
        for (const auto& prize : manager->Prizes())
            if (prize && prize->Object().ActiveSelf()) return prize.Get();
        return nullptr;
    }

    struct Outcome {
        EndType type;
        int settleFrames;  // from the ring's report until it waits for the next throw
    };

    // Throws and waits until the controller has put the ring back.
    Outcome ThrowAndSettle(const Throw& t) {
        const std::size_t before = reports_.size();
        Perform(Swipe(t));
        RunUntil([&] { return reports_.size() > before; }, 400);
        EXPECT_EQ(reports_.size(), before + 1) << "the throw was not reported once";
        if (reports_.size() <= before) return {EndType::ForceFailure, -1};
        const int settleFrames =
            RunUntil([&] { return GetRing().MyState() == MainGame::Ring::State::Wait; }, 200);
        return {reports_.back(), settleFrames};
    }

    // One loop of both guides, watched frame by frame while the ring waits.
    GuideReach WatchGuides() {
        const Engine::SpriteRenderer* shaft = manager->arrowAnimator->Object().GetComponent<Engine::SpriteRenderer>();
        const Engine::Transform& finger = manager->fingerAnimator->GetTransform();
        GuideReach reach{0, 0};
        for (int frame = 0; frame < FramesPerSecond * 5 / 4 + 2; ++frame) {
            RunFrames(1);
            reach.arrowHeight = std::max(reach.arrowHeight, shaft->Size().y);
            reach.fingerRise =
                std::max(reach.fingerRise, finger.LocalPosition().y - TutorialScene::FingerPosition.y);
        }
        return reach;
    }

    // A tap on the UI object, which must be within a finger's reach.
    void Tap(const std::string& name) {
        ASSERT_TRUE(IsReachable(name)) << name << " cannot be tapped";
        GameFixture::Tap(name);
    }

    Tutorial::TutorialManager* manager = nullptr;
    // Runs once the controller has armed the field under a falling ring.
    std::function<void()> onArmed;

private:
    std::vector<EndType> reports_;
};

}  // namespace TutorialTest
