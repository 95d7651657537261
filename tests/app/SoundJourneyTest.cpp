#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DiskAudioRecorder.h"
#include "HeadlessSession.h"
#include "WavFile.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "game/main_game/LaneManager.h"
#include "game/main_game/MainGameManager.h"
#include "game/main_game/Ring.h"

// A session played headless with the real mixer on SDL's disk driver, and
// what the recording holds: music under the title and the play, a sound
// starting at each button tap, catch, miss, level rise and the end of the
// play, and silence once the sound switch is off. The mixer keeps step with
// the frames (DiskAudioRecorder), so frame F starts at sample F * rate / 60.
namespace {

using AppTest::DiskAudioRecorder;
using Sample = std::int16_t;

// An effect peaks at -6 dBFS (16400) within its first milliseconds; the
// music at -18.5 dBFS (3900), twice that while two tracks cross-fade. A sound
// starts where the short-term peak rises past this and at least doubles.
constexpr int EffectLevel = 10000;

enum class Moment { Tap, Catch, Miss, LevelRise, End };

const char* NameOf(Moment moment) {
    switch (moment) {
        case Moment::Tap: return "tap";
        case Moment::Catch: return "catch";
        case Moment::Miss: return "miss";
        case Moment::LevelRise: return "level rise";
        case Moment::End: return "end of the play";
    }
    return "?";
}

struct Event {
    Moment moment;
    std::int64_t frame;  // the frame it happened in, counted from 0
    std::string what;
};

// Watches the game between frames for the moments that must be heard; button
// taps are heard from the buttons themselves, as the game hears them.
class MomentWatch {
public:
    // After frame `frame` (counted from 0) has run.
    void Watch(Engine::Runtime& runtime, std::int64_t frame) {
        frame_ = frame;
        if (auto* manager = runtime.FindObjectOfType<MainGame::MainGameManager>()) WatchPlay(runtime, *manager);
        for (Engine::Button* button : runtime.FindObjectsOfType<Engine::Button>()) Listen(*button);
        frame_ = frame + 1;  // a click is heard while the next frame runs
    }
    const std::vector<Event>& Events() const { return events_; }
    // The frame of the first tap on `name` at or after `from`; -1 for none.
    std::int64_t TapFrame(const std::string& name, std::int64_t from = 0) const {
        for (const Event& e : events_)
            if (e.moment == Moment::Tap && e.what == name && e.frame >= from) return e.frame;
        return -1;
    }
    int Count(Moment moment) const {
        return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) { return e.moment == moment; }));
    }

private:
    void Listen(Engine::Button& button) {
        for (const auto& heard : buttons_)
            if (heard.first.Get() == &button) return;
        const std::string name = button.Object().Name();
        buttons_.emplace_back(Engine::Ref<Engine::Button>(&button),
                              button.onClick.Subscribe([this, name] { events_.push_back({Moment::Tap, frame_, name}); }));
    }

    void WatchPlay(Engine::Runtime& runtime, const MainGame::MainGameManager& manager) {
        const auto* ring = runtime.FindObjectOfType<MainGame::Ring>();
        auto* lanes = runtime.FindObjectOfType<MainGame::LaneManager>();
        const MainGame::Prize* caught = lanes ? lanes->Field().AcquiredPrize() : nullptr;
        if (caught && caught != lastCaught_ && Data::Model::IsCountedForRing(caught->Kind()))
            events_.push_back({Moment::Catch, frame_, "prize"});
        lastCaught_ = caught;
        // A forced failure is settled in the frame it ends in: the ring is
        // waiting again (or stopped, at the end) straight from its fall.
        using State = MainGame::Ring::State;
        const State state = ring ? ring->MyState() : State::Wait;
        const bool isLanded = state == State::End && !ring->IsSuccessTriggerEntered();
        if (ringState_ == State::Fall && (isLanded || state == State::Wait || state == State::Stop))
            events_.push_back({Moment::Miss, frame_, "ring"});
        ringState_ = state;
        if (manager.Difficulty() > difficulty_)
            events_.push_back({Moment::LevelRise, frame_, "level " + std::to_string(manager.Difficulty())});
        difficulty_ = manager.Difficulty();
        if (manager.IsGameEnd() && !wasEnded_) events_.push_back({Moment::End, frame_, "play"});
        wasEnded_ = manager.IsGameEnd();
    }

    std::int64_t frame_ = 0;
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Subscription>> buttons_;
    std::vector<Event> events_;
    const MainGame::Prize* lastCaught_ = nullptr;
    MainGame::Ring::State ringState_ = MainGame::Ring::State::Wait;
    bool wasEnded_ = false;
    int difficulty_ = 1;
};

// The recording, at `rate` samples a second, read in 5 ms blocks (of its
// first channel: every clip is mono and nothing pans).
class Recording {
public:
    Recording(std::vector<Sample> samples, int rate) : samples_(std::move(samples)), rate_(rate), block_(rate / 200) {
        const auto block = static_cast<std::size_t>(block_);
        for (std::size_t start = 0; start + block <= samples_.size(); start += block) {
            int peak = 0;
            for (std::size_t i = start; i < start + block; ++i) peak = std::max(peak, std::abs(int(samples_[i])));
            peaks_.push_back(peak);
        }
    }
    std::int64_t Length() const { return static_cast<std::int64_t>(samples_.size()); }
    std::int64_t Ms(int ms) const { return std::int64_t{rate_} * ms / 1000; }

    // Where a sound starts in [from, from + span): the first block whose peak
    // reaches an effect's level and is at least twice that of 15 ms before.
    std::optional<std::int64_t> SoundStart(std::int64_t from, std::int64_t span) const {
        for (std::int64_t b = from / block_; b < static_cast<std::int64_t>(peaks_.size()) && b * block_ < from + span; ++b) {
            const int before = b >= 3 ? peaks_[static_cast<std::size_t>(b - 3)] : 0;
            const int peak = peaks_[static_cast<std::size_t>(b)];
            if (peak >= EffectLevel && peak >= 2 * before) return b * block_;
        }
        return std::nullopt;
    }
    // The quietest 250 ms window in [from, to), in dBFS of its RMS.
    double QuietestLevelDb(std::int64_t from, std::int64_t to) const {
        double quietest = 0;
        const std::int64_t window = Ms(250);
        for (std::int64_t start = from; start + window <= to; start += window) {
            double energy = 0;
            for (std::int64_t i = start; i < start + window; ++i)
                energy += double(samples_[static_cast<std::size_t>(i)]) * samples_[static_cast<std::size_t>(i)];
            quietest = std::min(quietest, 10 * std::log10(energy / double(window) / (32768.0 * 32768.0) + 1e-12));
        }
        return quietest;
    }
    int PeakFrom(std::int64_t from) const {
        int peak = 0;
        for (std::int64_t i = std::max<std::int64_t>(from, 0); i < Length(); ++i)
            peak = std::max(peak, std::abs(int(samples_[static_cast<std::size_t>(i)])));
        return peak;
    }
    // For listening: a mono WAV of the recording.
    void Save(const std::string& file) const { TestWav::WriteMono16(file, samples_, static_cast<std::uint32_t>(rate_)); }

private:
    std::vector<Sample> samples_;
    int rate_;
    std::int64_t block_;
    std::vector<int> peaks_;
};

class SoundJourneyTest : public ::testing::Test {
protected:
    SoundJourneyTest() {
        // A returning player who took today's login bonus: the title opens on nothing.
        Engine::PrefStore store(data_.Path());
        EXPECT_TRUE(store.SetString("PlayerData", R"({"isFirstPlayFinished": true, "isActiveAudio": true,
            "isActiveVibrate": true, "loginBonusCount": 1, "lastLoginTime": 20260302})"));
    }
    // A test that stopped early closes the app with the mixer let go, never held.
    ~SoundJourneyTest() override { recorder_.Release(); }

    // Starts the app with its audio on the recorder's pipe and takes over its input.
    bool Start() {
        session_.emplace(std::vector<std::string>{"--seed", "5", "--data-dir", data_.Path().string(), "--clock",
                                                  "2026-03-02 12:00:00"});
        if (!session_->Start() || !recorder_.Begin()) return false;
        Engine::Runtime& runtime = session_->GetApp().GetRuntime();
        runtime.OnInput = [this](Engine::InputState& input, std::int64_t frame) {
            if (script_) script_->Apply(input, frame);
        };
        return true;
    }

    void Frame() {
        session_->Frame();
        watch_.Watch(Runtime(), frames_);
        ++frames_;
        ASSERT_TRUE(recorder_.ReachFrames(frames_)) << "the disk driver stopped at frame " << frames_;
    }
    void Frames(int count) {
        for (int i = 0; i < count && !HasFatalFailure(); ++i) Frame();
    }
    // Runs frames until `done` holds; false after `limit`.
    bool Until(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // One line of scripted input from the next frame on, run to its end.
    void Perform(const std::string& command) {
        std::string error;
        script_ = Engine::InputScript::Parse(std::to_string(Runtime().Timing().frameCount + 1) + " " + command, error);
        ASSERT_TRUE(script_) << error;
        Engine::InputScript::Hooks hooks;
        hooks.findTapTarget = &Engine::UiQuery::FindTapTarget;
        hooks.isReachable = &Engine::UiQuery::IsReachable;
        script_->SetHooks(std::move(hooks));
        Until([this] { return script_->IsFinished(); });
        Frame();  // the release's click
    }
    void TapWhenReachable(const std::string& name) {
        ASSERT_TRUE(Until([&] { return Engine::UiQuery::IsReachable(name); })) << name << " never came";
        Perform("tap " + name);
    }
    bool IsScene(const std::string& name) {
        return Runtime().ActiveScene() && Runtime().ActiveScene()->Name() == name;
    }
    MainGame::MainGameManager* Play() { return Runtime().FindObjectOfType<MainGame::MainGameManager>(); }

    // Throws at the front lane's middle prize, which stands still above the
    // ring at the first level, until the level rises; then just short of the
    // front lane until the end, so that each miss comes after the throw's sound.
    void PlayToTheEnd() {
        while (!HasFatalFailure() && !Play()->IsGameEnd()) {
            ASSERT_TRUE(Until([this] {
                const auto* ring = Runtime().FindObjectOfType<MainGame::Ring>();
                return Play()->IsGameEnd() || (ring && ring->MyState() == MainGame::Ring::State::Wait);
            }));
            if (Play()->IsGameEnd()) break;
            Frames(20);
            Perform(Play()->Difficulty() == 1 ? "swipe 540 1510 540 1320 6" : "swipe 540 1510 540 1380 12");
            ASSERT_LT(frames_, 6000) << "the play never ended";
        }
    }

    Engine::Runtime& Runtime() { return session_->GetApp().GetRuntime(); }

    TestFolders::Folder data_{"sound-journey"};
    DiskAudioRecorder recorder_{data_.Path() / "audio"};
    std::optional<AppTest::HeadlessSession> session_;
    std::optional<Engine::InputScript> script_;
    MomentWatch watch_;
    std::int64_t frames_ = 0;
};

TEST_F(SoundJourneyTest, EveryTapCatchMissLevelRiseAndEndIsHeardOverTheMusicUntilTheSoundIsSwitchedOff) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Until([this] { return IsScene("Title") && Engine::UiQuery::IsReachable("btnPlay"); }));
    const std::int64_t titleShown = frames_;
    Frames(150);  // the title's music fades in
    TapWhenReachable("btnPlay");
    ASSERT_TRUE(Until([this] { return IsScene("MainGame") && Play(); }));
    const std::int64_t playShown = frames_;
    PlayToTheEnd();
    const std::int64_t playEnded = frames_;
    TapWhenReachable("btnRetire");
    ASSERT_TRUE(Until([this] { return IsScene("Title"); }));
    Frames(30);
    TapWhenReachable("btnSkin");
    ASSERT_TRUE(Until([this] { return IsScene("Skin"); }));
    Frames(90);
    TapWhenReachable("btnBack");
    ASSERT_TRUE(Until([this] { return IsScene("Title"); }));
    Frames(30);
    TapWhenReachable("btnMenu");
    TapWhenReachable("btnAudio");
    Frames(90);
    ASSERT_FALSE(HasFatalFailure());
    const std::int64_t playTapped = watch_.TapFrame("btnPlay"), switchedOff = watch_.TapFrame("btnAudio");
    ASSERT_GE(switchedOff, 0);

    recorder_.Release();
    Runtime().RequestQuit();
    const AppTest::SessionResult result = session_->Finish();
    const Recording recording(recorder_.Finish(), recorder_.Rate());
    if (const char* keep = std::getenv("RINGTOSS_KEEP_RECORDING")) recording.Save(keep);
    EXPECT_TRUE(result.state["errors"].empty()) << result.state["errors"];

    // The mixer kept step with the frames: it mixed them all, and never more
    // than a mixing buffer (23 ms) past the frames done.
    EXPECT_GE(recording.Length(), recorder_.FrameStart(frames_));
    const std::int64_t lead = recorder_.MaxLeadSamples();
    EXPECT_LE(lead, recording.Ms(25)) << "the mixer ran " << lead * 1000 / recorder_.Rate() << " ms ahead of the frames";

    const auto& events = watch_.Events();
    EXPECT_GE(watch_.Count(Moment::Catch), 1);
    EXPECT_GE(watch_.Count(Moment::Miss), 5);  // four lives and the last miss
    EXPECT_EQ(watch_.Count(Moment::LevelRise), 1);
    EXPECT_EQ(watch_.Count(Moment::End), 1);
    EXPECT_GE(watch_.Count(Moment::Tap), 6);
    for (const Event& event : events) {
        if (event.what == "btnAudio") continue;  // the tap that silences is checked below
        const auto start = recording.SoundStart(recorder_.FrameStart(event.frame), recording.Ms(100));
        EXPECT_TRUE(start.has_value()) << "no sound within 100 ms of the " << NameOf(event.moment) << " (" << event.what
                                       << ") at frame " << event.frame;
    }

    // The music: no quarter second without it, after the fades in.
    const std::int64_t fadeIn = recorder_.FrameStart(90);
    const auto at = [this](std::int64_t frame) { return recorder_.FrameStart(frame); };
    EXPECT_GT(recording.QuietestLevelDb(at(titleShown) + fadeIn, at(playTapped)), -45.0);
    EXPECT_GT(recording.QuietestLevelDb(at(playShown) + fadeIn, at(playEnded)), -45.0);
    // And from the tap on the switch (and the mixer's lead) nothing at all.
    EXPECT_EQ(recording.PeakFrom(at(switchedOff) + lead), 0) << "switched off at frame " << switchedOff
                                                             << ", the mixer ahead by " << lead << " samples";
}

}  // namespace
