/*
 * Tests the built-in player from its command line option up to a whole game. The option and flight
 * model tests work on values alone. The planned throw test runs the real app in this process,
 * plans inside its input hook and compares the frames that follow with the plan. The last test
 * starts the game's binary as a separate process, then judges it by its exit status, its state
 * file, its terminal output and its logs.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/FieldWatch.h"
#include "app/autoplay/FlightModel.h"
#include "app/autoplay/PointerGesture.h"
#include "app/autoplay/ThrowPlanner.h"
#include "app/autoplay/Thrower.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/main_game/LaneManager.h"
#include "game/main_game/MainGameManager.h"
#include "game/main_game/Ring.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;
using MainGame::Ring;

// The process id keeps test processes running side by side apart; a directory left by an earlier
// process with the same id is emptied first.
fs::path TempDir(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("ringtoss-autoplay-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// An empty skill in the table goes with arguments that parse well but do not ask for autoplay.
struct SkillCase {
    std::vector<std::string> args;
    std::optional<float> skill;  // none: the options are refused
};

TEST(AutoplayOptionsTest, TheSkillMayBeLeftOutGivenOrRefused) {
    const SkillCase kCases[] = {
        {{}, std::nullopt},
        {{"--autoplay"}, AutoPlay::AutoPlayer::DefaultSkill},
        {{"--autoplay", "0.7"}, 0.7f},
        {{"--autoplay=0.5"}, 0.5f},
        {{"--autoplay", "--headless"}, AutoPlay::AutoPlayer::DefaultSkill},
        {{"--headless", "--autoplay", "1"}, 1.f},
        {{"--autoplay", "0"}, 0.f},
    };
    // Compared exactly, so the parsed number must be the very float the literal gives. A following
    // option such as --headless must not be taken as the skill.
    for (const SkillCase& c : kCases) {
        Options options;
        std::string message;
        ASSERT_EQ(ParseOptions(c.args, options, message), ParseOutcome::Run) << message;
        EXPECT_EQ(options.autoplaySkill, c.skill) << (c.args.empty() ? "" : c.args[0]);
    }
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--autoplay", "1.5"}, {"--autoplay", "-0.1"}, {"--autoplay", "often"},
                                               {"--autoplay", "nan"}}) {
        // The skill has to lie within 0 and 1. The text nan can parse as a number, yet compares
        // false with both limits, so it needs its own refusal.
        Options ignored;
        std::string message;
        EXPECT_EQ(ParseOptions(bad, ignored, message), ParseOutcome::BadOptions) << bad[1];
    }
    EXPECT_NE(HelpText().find("--autoplay [SKILL]"), std::string::npos);
}

// The ring's throw rule run forward and back gives the swipe it started from.
TEST(FlightModelTest, TheSwipeForALaunchIsTheSwipeThatLaunchesIt) {
    AutoPlay::RingPhysics physics;
    physics.mass = 3;
    physics.gravityScale = 3;
    physics.force = 199;
    const AutoPlay::FlightModel model(physics, {}, {0, -6.4f}, 0);
    for (Engine::Vector2 swipe : {Engine::Vector2{0, 3}, Engine::Vector2{1.5f, 2.5f}, Engine::Vector2{-2, 4}})
        for (int frames : {4, 6, 10}) {
            // The frame count must be the same both ways, as the launch speed is worked out from
            // the swipe and its duration together.
            const auto back = model.SwipeFor(model.LaunchVelocity(swipe, frames), frames);
            ASSERT_TRUE(back) << swipe.x << " " << swipe.y << " over " << frames;
            EXPECT_NEAR(back->x, swipe.x, 1e-4f);
            EXPECT_NEAR(back->y, swipe.y, 1e-4f);
        }
    // Past the longest throw, and too short to throw at all.
    EXPECT_FALSE(model.SwipeFor(model.LaunchVelocity({0, 5}, 6) * 1.1f, 6));
    EXPECT_FALSE(model.SwipeFor(model.LaunchVelocity({0, 0.3f}, 6), 6));
}

// The real main game, in process: a throw planned for a prize and made
// through the input path tops out, turns to fall and lands in the frames and
// at the heights the plan foretold, and takes the prize.
class PlannedThrowTest : public ::testing::Test {
protected:
    PlannedThrowTest() : dir_(TempDir("planned")) {
        // The player and master data are reached through statics, so they are reset before the app
        // starts and again once it is gone; otherwise one test's record could reach the next.
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        Options options;
        options.headless = true;
        options.seed = 11;
        options.assetsDir = RINGTOSS_ASSETS_DIR;
        options.dataDir = dir_ / "data";
        options.scene = "MainGame";
        app_ = std::make_unique<App>(options);
        EXPECT_EQ(app_->Start("ringtoss"), 0);
        app_->GetRuntime().OnInput = [this](Engine::InputState& input, std::int64_t frame) {
            // The job is taken out of onInput_ before it runs, so it runs once; it refers to
            // locals of ThrowAt that are gone afterwards. It comes before Feed so that a swipe it
            // starts is fed in the same frame.
            if (auto job = std::exchange(onInput_, nullptr)) job(frame);
            gesture_.Feed(input, frame);
        };
    }
    ~PlannedThrowTest() override {
        // The app goes first: its input hook uses gesture_ and onInput_, which are declared after
        // app_ and would otherwise be destroyed before it. Its data directory is removed only when
        // it no longer runs.
        app_.reset();
        PlayerDataManager::ResetForTest();
        MasterDataManager::ResetForTest();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // The frame run, or -1 once the condition held.
    std::int64_t RunUntil(const std::function<bool()>& condition, int limit = 600) {
        // The condition is tested before each frame, so nothing runs if it already holds. At 60
        // frames a second the default limit is ten seconds of game time.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return Engine::Time::FrameCount();
            app_->Frame();
        }
        ADD_FAILURE() << "gave up after " << limit << " frames";
        return -1;
    }

    // Null until the scene has a manager with a ring.
    const Ring* TheRing() const {
        const auto* manager = Engine::FindObjectOfType<MainGame::MainGameManager>();
        return manager ? manager->ring.Get() : nullptr;
    }

    // Plans a throw at the prize `targetId` in the next frame and swipes it.
    std::optional<AutoPlay::ThrowPlan> ThrowAt(int targetId, std::int64_t& pressFrame) {
        std::optional<AutoPlay::ThrowPlan> chosen;
        // Runs within the single Frame call below, while the locals it captures by reference are
        // alive. With no view or no fitting plan it returns early: nothing is swiped and
        // pressFrame keeps the caller's value.
        onInput_ = [&](std::int64_t frame) {
            watch_.Observe(frame, Engine::FindObjectOfType<MainGame::MainGameManager>()->Difficulty());
            const auto view = watch_.Snapshot(*TheRing(), frame);
            if (!view) return;
            // Takes the plan with the widest margin for this prize; of equal ones the first stays.
            for (const AutoPlay::ThrowPlan& plan : AutoPlay::ThrowPlanner(*view).Plans())
                if (plan.targetId == targetId && (!chosen || plan.margin > chosen->margin)) chosen = plan;
            if (!chosen) return;
            // The plan's swipe is turned into two screen points through the camera, beginning at
            // the ring's spawn position, so the throw goes through the same input as a finger's.
            const auto [from, to] =
                AutoPlay::Thrower::OnScreen(*Engine::Camera::Main(), TheRing()->SpawnPosition().XY(), chosen->swipe);
            gesture_.Swipe(from, to, chosen->gestureFrames, frame);
            pressFrame = frame;
        };
        app_->Frame();
        return chosen;
    }

    std::unique_ptr<App> app_;

private:
    fs::path dir_;
    AutoPlay::PointerGesture gesture_;
    AutoPlay::FieldWatch watch_;
    std::function<void(std::int64_t)> onInput_;
};

struct TargetCase {
    int lane;
    int column;  // of the lane's five prizes, from the left; 2 stands above the ring
};

TEST_F(PlannedThrowTest, AThrowTopsOutAndLandsWhenAndWhereItsPlanSaysAndTakesThePrize) {
    const TargetCase kCases[] = {{0, 2}, {1, 3}, {2, 2}, {0, 0}, {1, 1}};
    // Waits for three full lanes of five prizes and a ring at rest. The null checks matter only
    // here; the later waits rely on the ring being there.
    ASSERT_GE(RunUntil([&] {
                  const auto* field = Engine::FindObjectOfType<MainGame::LaneManager>();
                  return TheRing() && TheRing()->MyState() == Ring::State::Wait && field && field->Prizes().size() == 15;
              }),
              0);
    for (const TargetCase& c : kCases) {
        SCOPED_TRACE("lane " + std::to_string(c.lane) + ", column " + std::to_string(c.column));
        ASSERT_GE(RunUntil([&] { return TheRing()->MyState() == Ring::State::Wait; }), 0);
        std::int64_t pressFrame = -1;
        // Prizes are numbered lane by lane from the left: lane 1, column 3 is prize 8.
        const auto plan = ThrowAt(c.lane * 5 + c.column, pressFrame);
        ASSERT_TRUE(plan) << "no plan";
        EXPECT_EQ(plan->laneIndex, c.lane);

        // The count read after a frame is taken as one past the frame that made the change, hence
        // the minus one. The plan's own frames count from the press.
        const std::int64_t fallFrame = RunUntil([&] { return TheRing()->MyState() == Ring::State::Fall; }) - 1;
        EXPECT_EQ(fallFrame, pressFrame + plan->fallStartFrame);
        // Read before another frame runs, while the ring is still at the height where it turned.
        EXPECT_NEAR(TheRing()->GetTransform().Position().y, plan->reachY, 1e-3f);
        const std::int64_t endFrame = RunUntil([&] { return TheRing()->MyState() != Ring::State::Fall; }) - 1;
        // A clean drop lands when foreseen; a ring that meets the body's face slides down it a little longer.
        if (plan->drift == 0)
            EXPECT_NEAR(static_cast<double>(endFrame), static_cast<double>(pressFrame + plan->landingFrame), 1.0);
        else
            EXPECT_GE(endFrame, pressFrame + plan->landingFrame - 1) << "drift " << plan->drift;
        ASSERT_EQ(TheRing()->MyState(), Ring::State::End);
        EXPECT_TRUE(TheRing()->IsSuccessTriggerEntered());
    }
}

// A file that cannot be opened reads as empty text, which suits the older log, as it need not
// exist.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// At the default level the terminal hears only real warnings and errors, one
// short line each; the record's saves and the flow's markers are in the log
// file (and its one older copy), which stays small.
void ExpectAQuietTerminalAndTheSavesInTheLogFile(const fs::path& terminal, const fs::path& data, const Json& player) {
    std::ifstream lines(terminal);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.starts_with("[WARN] ") || line.starts_with("[ERROR] ")) << line;
        // Saves are logged as warnings, so the level alone would let them through to the terminal;
        // they must be held back by what they are.
        for (const char* record : {"PlayerDataSaved:", "PlayerDataLoaded:", "] Continue", "] Retire"})
            EXPECT_EQ(line.find(record), std::string::npos) << line;
        EXPECT_LE(line.size(), 220u) << line;
    }
    const fs::path log = data / "ringtoss.log", older = data / "ringtoss.log.1";
    // Older text first, so that the last match below is the newest save.
    const std::string kept = ReadFile(older) + ReadFile(log);
    EXPECT_GE(Occurrences(kept, "[WARN] PlayerDataSaved:{"), player["totalPlayCount"].get<int>())
        << "every play saves at least once";
    const auto last = kept.rfind("PlayerDataSaved:");
    ASSERT_NE(last, std::string::npos);
    // 16 is the length of the marker PlayerDataSaved: itself. With the marker at 100 and the
    // line's end at 150, the 34 characters from 116 on are the JSON.
    const auto text = kept.substr(last + 16, kept.find('\n', last) - last - 16);
    // Text that is not JSON gives a discarded value instead of an exception, and so fails the
    // comparison.
    EXPECT_EQ(Json::parse(text, nullptr, false), player) << "the last save logged is the record stored";
    EXPECT_LE(fs::file_size(log), 200u * 1024);
    if (fs::exists(older)) {
        EXPECT_LE(fs::file_size(older), 200u * 1024);
    }
}

// The built-in player on its own from a fresh start: the tutorial, the title,
// plays, continues, retires, skins. RINGTOSS_AUTOPLAY_FRAMES sets the length
// (108000 for the half hour of game time the README speaks of).
TEST(AutoplayRunTest, TheBuiltInPlayerPlaysTheWholeGameFromAFreshStart) {
    const char* frames = std::getenv("RINGTOSS_AUTOPLAY_FRAMES");
    // A variable set to nothing counts as not set. The default of 20000 frames is about five and a
    // half minutes of game time.
    const std::string frameCount = frames && *frames ? frames : "20000";
    const fs::path dir = TempDir("run");
    // The paths are in single quotes for the shell, so spaces in them do no harm. The seed and the
    // clock are fixed because the counts checked below depend on them. Both output streams go to
    // run.log, which stands for the terminal later.
    const std::string command = std::string("'") + RINGTOSS_BINARY + "' --headless --autoplay --seed 3 --frames " +
                                frameCount + " --assets '" + RINGTOSS_ASSETS_DIR + "' --data-dir '" +
                                (dir / "data").string() + "' --clock '2026-03-01 10:00:00' --state '" +
                                (dir / "state.json").string() + "' > '" + (dir / "run.log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // The value from system is a wait status, not an exit code, and has to be taken apart; a
    // process ended by a signal fails here too.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(dir / "state.json");
    const Json state = Json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded());

    EXPECT_TRUE(state["errors"].empty()) << state["errors"];
    const Json& record = state["AutoPlayer"];
    const Json& player = state["player"];
    std::printf("%s frames: %s\n", frameCount.c_str(), record.dump().c_str());
    EXPECT_EQ(player["isFirstPlayFinished"], true);
    // These lower bounds have to be reached within the chosen number of frames, so a much shorter
    // run can miss them.
    EXPECT_GE(record["Plays"].get<int>(), 2);
    EXPECT_GE(record["Continues"].get<int>(), 1);
    EXPECT_GE(record["Retires"].get<int>(), 1);
    EXPECT_EQ(record["LoginBonuses"], 1);
    EXPECT_GE(record["Presents"].get<int>(), 1);
    EXPECT_GE(record["MaxDifficulty"].get<int>(), 6);
    EXPECT_GT(player["coin"].get<int>(), 0);
    EXPECT_GT(player["acquiredSkinIds"].size() + player["newSkinIds"].size(), 4u);  // beyond the four owned from the start
    EXPECT_GT(record["Throws"].get<int>(), record["Aimed"].get<int>());  // some fell short on purpose
    ExpectAQuietTerminalAndTheSavesInTheLogFile(dir / "run.log", dir / "data", player);
    // An ASSERT that fails above leaves the test before this, so the directory with the state and
    // the logs stays for reading.
    fs::remove_all(dir);
}

}  // namespace
