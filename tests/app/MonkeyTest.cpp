/*
 * Drives the app headless with seeded random pointer gestures while rotating its scenes, and fails
 * on logged errors, a stored record outside its limits, a missed frame capture or an unvisited
 * scene. A generator turns each random choice into steps tied to frame numbers, and the runtime's
 * input hook hands over those that are due. The test loop advances the session frame by frame,
 * requests captures and scene changes, and regularly parses the record in the preference store.
 * Broken limits and errors are collected along the way and judged after the session has ended, so
 * one run reports them together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PrefStore.h"
#include "game/data/model/Player.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/SceneManager.h"

using Engine::Vector2;

namespace {

// The short run of ctest; `make monkey` sets RINGTOSS_MONKEY_FRAMES=100000.
constexpr std::int64_t kDefaultFrames = 3000;
// Wins over the even split in short runs: 3000 / 20 gives 150 frames, so a visit lasts 600, while
// 100000 / 20 gives 5000.
constexpr std::int64_t kShortestVisit = 600;
constexpr int kVisitsPerRun = 20;
constexpr std::int64_t kCheckEveryFrames = 30;
// Headless frames are not drawn unless captured: every so often one is, so
// that the drawing code runs under the sanitizers too.
constexpr std::int64_t kDrawEveryFrames = 250;
using Scene = SceneManager::SceneNames;
const Scene kRotation[] = {Scene::Title, Scene::MainGame, Scene::Skin, Scene::Tutorial};

// Random pointer input through the InputState the platform feeds: rests,
// taps anywhere, holds that wander (now and then with a second finger),
// swipes (most of them upward from the lower part, as throws are), and
// bursts of quick taps.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    // Plans a new gesture only once the last one is fully delivered and any rest is over. A
    // gesture's first step carries the current frame, so it goes out in the same call that planned
    // it.
    void Apply(Engine::InputState& input, std::int64_t frame) {
        if (steps_.empty() && frame >= restUntil_) Plan(frame);
        while (!steps_.empty() && steps_.front().frame <= frame) {
            // Copied, since pop_front would leave a reference to the front element dangling.
            const Step step = steps_.front();
            steps_.pop_front();
            if (step.phase == Phase::Down) input.PointerDown(step.pointer, step.at);
            if (step.phase == Phase::Move) input.PointerMove(step.pointer, step.at);
            if (step.phase == Phase::Up) input.PointerUp(step.pointer, step.at);
        }
    }
    // Counts planned actions, so rests are included.
    long Gestures() const { return gestures_; }

private:
    enum class Phase { Down, Move, Up };
    struct Step {
        std::int64_t frame;
        Phase phase;
        std::int64_t pointer;
        Vector2 at;
    };
    static constexpr std::int64_t kFinger = 0, kSecondFinger = 1;

    // Both ends are inclusive. A fixed seed repeats the same numbers with one standard library,
    // but another library's distribution may map them differently.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // Braced initialisation evaluates left to right, so x is drawn before y and the sequence stays
    // reproducible.
    Vector2 AnyPoint() {
        return {static_cast<float>(Between(0, Engine::Screen::Width() - 1)),
                static_cast<float>(Between(0, Engine::Screen::Height() - 1))};
    }
    // Clamped to the last pixel on each axis, so a wandering finger cannot leave the screen.
    Vector2 Near(Vector2 at, int reach) {
        return {std::clamp(at.x + Between(-reach, reach), 0.f, static_cast<float>(Engine::Screen::Width() - 1)),
                std::clamp(at.y + Between(-reach, reach), 0.f, static_cast<float>(Engine::Screen::Height() - 1))};
    }
    void Queue(std::int64_t frame, Phase phase, Vector2 at, std::int64_t pointer = kFinger) {
        steps_.push_back({frame, phase, pointer, at});
    }

    // The thresholds are cumulative: 20% rest, 25% tap, 10% hold, 30% swipe and 15% burst. A rest
    // queues nothing and just moves restUntil_, which makes Apply wait 5 to 90 frames before
    // planning again.
    void Plan(std::int64_t frame) {
        ++gestures_;
        const int roll = Between(1, 100);
        if (roll <= 20) restUntil_ = frame + Between(5, 90);
        else if (roll <= 45) Tap(frame, AnyPoint());
        else if (roll <= 55) Hold(frame);
        else if (roll <= 85) Swipe(frame);
        else Burst(frame);
    }
    void Tap(std::int64_t frame, Vector2 at) {
        Queue(frame, Phase::Down, at);
        Queue(frame + 1, Phase::Up, at);
    }
    void Hold(std::int64_t frame) {
        Vector2 at = AnyPoint();
        const int frames = Between(10, 90);
        Queue(frame, Phase::Down, at);
        // Each move starts from the previous one, so the finger drifts by up to 20 pixels per axis
        // every five frames, and the final release happens where it last was.
        for (int i = 1; i < frames; i += 5) Queue(frame + i, Phase::Move, at = Near(at, 20));
        if (Chance(20)) {
            const Vector2 second = AnyPoint();
            Queue(frame + frames / 2, Phase::Down, second, kSecondFinger);
            Queue(frame + frames / 2 + 2, Phase::Up, second, kSecondFinger);
        }
        Queue(frame + frames, Phase::Up, at);
    }
    void Swipe(std::int64_t frame) {
        const bool isThrow = Chance(70);
        const Vector2 from = isThrow ? Vector2{static_cast<float>(Between(200, 880)),
                                               static_cast<float>(Between(1300, 1800))}
                                     : AnyPoint();
        // Screen y grows downwards, so subtracting moves up. A throw ends between y = 400 (1300 -
        // 900) and 1650 (1800 - 150), and x between 50 and 1030.
        const Vector2 to = isThrow ? Vector2{from.x + Between(-150, 150), from.y - Between(150, 900)} : AnyPoint();
        const int frames = Between(3, 30);
        Queue(frame, Phase::Down, from);
        for (int i = 1; i < frames; ++i) {
            // Runs strictly between 0 and 1, because the press and the release supply the end
            // points: with 3 frames the moves lie at 1/3 and 2/3 of the way.
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Queue(frame + i, Phase::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Queue(frame + frames, Phase::Up, to);
    }
    void Burst(std::int64_t frame) {
        const Vector2 first = AnyPoint();
        const int taps = Between(3, 10);
        for (int i = 0; i < taps; ++i) {
            Tap(frame, Chance(40) ? first : AnyPoint());
            // A tap takes two frames, press and release, so a gap of at least 2 lets each release
            // come before the next press.
            frame += Between(2, 4);
        }
    }

    std::mt19937_64 random_;
    std::deque<Step> steps_;
    std::int64_t restUntil_ = 0;
    long gestures_ = 0;
};

// The limits every record the game keeps must hold; an empty text when they do.
std::string BrokenLimits(const Data::Model::Player& record) {
    // Collects every violated limit instead of stopping at the first, so one message shows them
    // all.
    std::string broken;
    auto check = [&broken](bool holds, const std::string& what) {
        if (!holds) broken += what + "; ";
    };
    check(record.coin >= 0 && record.coin <= PlayerDataManager::MaxCoin, "coins " + std::to_string(record.coin));
    check(record.highScore >= 0 && record.highScore <= PlayerDataManager::MaxHighScore,
          "high score " + std::to_string(record.highScore));
    check(record.totalScore >= 0 && record.totalScore <= PlayerDataManager::MaxTotalScore,
          "total score " + std::to_string(record.totalScore));
    check(record.totalPlayCount >= 0 && record.totalPlayCount <= PlayerDataManager::MaxTotalPlayCount,
          "play count " + std::to_string(record.totalPlayCount));
    for (int id : record.newSkinIds)
        check(std::find(record.acquiredSkinIds.begin(), record.acquiredSkinIds.end(), id) == record.acquiredSkinIds.end(),
              "skin " + std::to_string(id) + " both new and acquired");
    return broken;
}

// Text that does not parse fails the test without stopping it, and a default record stands in so
// the caller can carry on.
Data::Model::Player StoredRecord() {
    std::string error;
    auto record = Data::Model::Player::FromJsonText(Engine::Prefs::GetString(PlayerDataManager::PlayerDataKey), error);
    EXPECT_TRUE(record.has_value()) << error;
    return record.value_or(Data::Model::Player{});
}

std::int64_t FramesToRun() {
    const char* frames = std::getenv("RINGTOSS_MONKEY_FRAMES");
    // atoll gives 0 for text that is not a number, which the lower bound turns into a single
    // frame.
    return frames ? std::max<std::int64_t>(1, std::atoll(frames)) : kDefaultFrames;
}

std::string ActiveScene(Engine::Runtime& runtime) {
    return runtime.ActiveScene() ? runtime.ActiveScene()->Name() : std::string();
}

}  // namespace

// Random pointer input over the whole app, booted in process, moving through
// every scene in turn: no crash, no error logged, and the record in memory
// and in the store within the game's limits throughout.
TEST(MonkeyTest, RandomPointerInputInEverySceneBreaksNothing) {
    const std::int64_t frames = FramesToRun();
    const std::int64_t visit = std::max(kShortestVisit, frames / kVisitsPerRun);
    const TestFolders::Folder captures("monkey");
    AppTest::HeadlessSession session(
        {"--seed", "7", "--clock", "2026-03-01 10:00:00", "--frames", std::to_string(frames)});
    ASSERT_TRUE(session.Start());
    std::vector<std::string> openedUrls;
    // The opener holds a reference to the local list, so it is installed after the last early
    // return and removed before the test ends.
    Engine::Device::SetUrlOpener([&openedUrls](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
    Engine::Runtime& runtime = session.GetApp().GetRuntime();
    Monkey monkey(2026);
    runtime.OnInput = [&monkey](Engine::InputState& input, std::int64_t frame) { monkey.Apply(input, frame); };
    std::map<std::string, std::int64_t> framesIn;
    std::vector<std::string> brokenLimits;
    std::size_t nextScene = 0;
    int drawn = 0;
    for (std::int64_t frame = 1; !session.IsDone(); ++frame) {
        // Asked for before the frame runs. At 3000 frames this happens 12 times, the number the
        // final check on drawn expects.
        if (frame % kDrawEveryFrames == 0)
            runtime.CaptureFrame(captures / "frame.png", [&drawn](bool ok) { drawn += ok; });
        session.Frame();
        ++framesIn[ActiveScene(runtime)];
        // Without a scene manager the change is skipped and nextScene stays put, so the next visit
        // asks for the same scene.
        if (frame % visit == 0 && SceneManager::Instance()) {
            SceneManager::Instance()->ChangeSceneFade(kRotation[nextScene]);
            nextScene = (nextScene + 1) % std::size(kRotation);
        }
        if (frame % kCheckEveryFrames != 0) continue;
        // Keeps the first ten findings, so a lasting fault cannot flood the report.
        if (std::string broken = BrokenLimits(StoredRecord()); !broken.empty() && brokenLimits.size() < 10)
            brokenLimits.push_back("frame " + std::to_string(frame) + ": " + broken);
    }
    // Covers the frames since the last periodic check. The record and errors are read before
    // Finish, which destroys the app.
    const std::string finalBroken = BrokenLimits(StoredRecord());
    const Data::Model::Player record = StoredRecord();
    const std::vector<std::string> errors = Engine::Log::Errors();

    std::printf("monkey: %lld frames (%d drawn), %ld gestures, %zu URLs opened; record: %d coins, high score %d, "
                "%d plays, %zu skins\n",
                static_cast<long long>(frames), drawn, monkey.Gestures(), openedUrls.size(), record.coin,
                record.highScore, record.totalPlayCount, record.acquiredSkinIds.size());
    for (const auto& [scene, count] : framesIn)
        std::printf("  %-10s %lld frames\n", scene.c_str(), static_cast<long long>(count));
    session.Finish();
    Engine::Device::SetUrlOpener(nullptr);

    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(brokenLimits.empty()) << brokenLimits.front();
    EXPECT_TRUE(finalBroken.empty()) << finalBroken;
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
    EXPECT_EQ(drawn, frames / kDrawEveryFrames);
    // Indexing the map adds a zero for a scene that never ran, which makes the check fail as
    // intended.
    for (const char* scene : {"Title", "MainGame", "Skin", "Tutorial"})
        EXPECT_GT(framesIn[scene], 0) << scene << " was never visited";
}
