// The throw's feel, measured through the real main game scene and the real
// input path: a scripted pointer presses on the ring, moves and lets go, as a
// finger would, and the controller's record of the throw tells which lane was
// armed and what the ring caught. Prints
//   1. the lane map: durations x lengths straight up, and each lane's band of lengths;
//   2. the sideways tolerance of the release point at each band's centre;
//   3. a casual and a careful player model aiming at each lane's nearest prize at level 1;
//   4. the time from a missed ring coming to rest to the miss being shown.
// The field is built afresh after every throw that took a prize, so every
// throw meets the full first level, where the prizes stand still.
//   bench_feel [--quick] [ASSETS_DIR]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/MainGameManager.h"
#include "game/main_game/Ring.h"

namespace {

using MainGame::Ring;

constexpr int kDurations[] = {4, 6, 9, 12, 18, 24};
constexpr int kShortest = 60, kLongest = 900, kLengthStep = 20;
constexpr int kLaneNum = 3;
constexpr int kSidewaysStep = 5, kSidewaysLimit = 200;
constexpr int kModelThrows = 1000;
constexpr std::uint32_t kModelSeed = 21;
constexpr int kFrameLimit = 600;  // a throw that has not settled by then is reported as lost

struct Swipe {
    float up;        // pixels, upwards
    float sideways;  // pixels, rightwards
    int frames;      // from the press to the release
};

struct Outcome {
    int lane = -1;
    bool isCaught = false;
    // For a miss that stopped on the field: seconds from the ring coming to rest to the miss shown.
    std::optional<float> restToShown;
};

// One app, headless on the reference screen, in the main game.
class FeelRig {
public:
    FeelRig(const std::filesystem::path& assets, const std::filesystem::path& dataDir) {
        Options options;
        options.headless = true;
        options.seed = 1;
        options.clock = Engine::LocalDateTime::Parse("2026-03-01 10:00:00");
        options.dataDir = dataDir;
        options.assetsDir = assets;
        options.size = std::pair<int, int>{1080, 1920};
        options.scene = "MainGame";
        Engine::Log::SetEnabled(false);
        app.emplace(options);
        started = app->Start("bench_feel") == 0;
        if (!started) return;
        runtime().OnInput = [this](Engine::InputState& input, std::int64_t) { Feed(input); };
        NewField();
    }
    bool IsStarted() { return started && manager(); }

    Outcome Throw(const Swipe& swipe) {
        const Engine::Vector2 start = RingOnScreen();
        const Engine::Vector2 end{start.x + swipe.sideways, start.y - swipe.up};
        pending.clear();
        for (int f = 0; f <= swipe.frames; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(swipe.frames);
            pending.push_back({f == 0 ? Event::Down : f == swipe.frames ? Event::Up : Event::Move,
                               start + (end - start) * t});
        }
        const std::size_t before = ThrowCount();
        Outcome outcome;
        Engine::Vector3 previous = ring().GetTransform().Position();
        int stillFrames = 0;
        bool isEnded = false;
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            app->Frame();
            const Ring::State state = ring().MyState();
            if (!isEnded && state == Ring::State::End) {
                isEnded = true;
                if (!ring().IsCollisionLeft() || !ring().IsCollisionRight())
                    if (stillFrames > 0 && !IsOutOfView()) outcome.restToShown = static_cast<float>(stillFrames) / 60.f;
            }
            const Engine::Vector3 now = ring().GetTransform().Position();
            stillFrames = (now - previous).Magnitude() < 1e-3f ? stillFrames + 1 : 0;
            previous = now;
            if (isEnded && (state == Ring::State::Wait || state == Ring::State::Stop) && ThrowCount() > before) break;
        }
        const nlohmann::ordered_json last = LastThrow();
        if (last.is_null()) return outcome;
        outcome.lane = last["Lane"].is_null() ? -1 : last["Lane"].get<int>();
        outcome.isCaught = last["Outcome"] == "Success";
        if (last["Outcome"] != "Failure") outcome.restToShown.reset();
        // A prize caught in a throw that missed stays taken, and at the first
        // level, where nothing moves, it never comes back: build the field anew.
        if (!last["Prize"].is_null() || manager()->Difficulty() > 1) NewField();
        return outcome;
    }

private:
    enum class Event { Down, Move, Up };
    struct Step {
        Event event;
        Engine::Vector2 at;
    };

    Engine::Runtime& runtime() { return app->GetRuntime(); }
    MainGame::MainGameManager* manager() { return runtime().FindObjectOfType<MainGame::MainGameManager>(); }
    Ring& ring() { return *manager()->ring; }

    void Feed(Engine::InputState& input) {
        if (pending.empty()) return;
        const Step step = pending.front();
        pending.erase(pending.begin());
        switch (step.event) {
            case Event::Down: input.PointerDown(0, step.at); break;
            case Event::Move: input.PointerMove(0, step.at); break;
            case Event::Up: input.PointerUp(0, step.at); break;
        }
    }

    Engine::Vector2 RingOnScreen() { return Engine::Camera::Main()->WorldToScreenPoint(ring().SpawnPosition()); }
    bool IsOutOfView() {
        return Engine::Camera::Main()->WorldToViewportPoint(ring().GetTransform().Position()).y <= 0;
    }

    nlohmann::ordered_json Throws() {
        nlohmann::ordered_json state;
        manager()->WriteState(state);
        return state["Throws"];
    }
    std::size_t ThrowCount() { return Throws().size() + reloads * 1000; }
    nlohmann::ordered_json LastThrow() {
        const nlohmann::ordered_json throws = Throws();
        return throws.empty() ? nlohmann::ordered_json() : throws.back();
    }

    // The whole first level again: the scene is built anew.
    void NewField() {
        runtime().LoadScene("MainGame");
        ++reloads;
        for (int frame = 0; frame < 10; ++frame) app->Frame();
    }

    std::optional<App> app;
    bool started = false;
    std::vector<Step> pending;
    int reloads = 0;
};

// The lengths (px) that reach a lane, straight up, at one duration.
struct Band {
    int shortest = 0, longest = -1;
    bool IsEmpty() const { return longest < shortest; }
    int Width() const { return IsEmpty() ? 0 : longest - shortest + kLengthStep; }
    float Centre() const { return 0.5f * static_cast<float>(shortest + longest); }
};

using LaneMap = std::map<int, std::vector<int>>;  // duration -> lane per length

LaneMap MapLanes(FeelRig& rig) {
    LaneMap map;
    for (int frames : kDurations)
        for (int length = kShortest; length <= kLongest; length += kLengthStep)
            map[frames].push_back(rig.Throw({static_cast<float>(length), 0, frames}).lane);
    return map;
}

std::vector<Band> BandsOf(const std::vector<int>& lanes) {
    std::vector<Band> bands(kLaneNum);
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const int lane = lanes[i], length = kShortest + static_cast<int>(i) * kLengthStep;
        if (lane < 0) continue;
        Band& band = bands[static_cast<std::size_t>(lane)];
        if (band.IsEmpty()) band.shortest = length;
        band.longest = length;
    }
    return bands;
}

// How far the release may drift to one side and still catch: the last catch
// stepping outwards from straight up.
int SidewaysReach(FeelRig& rig, float length, int frames, int direction) {
    int reach = -kSidewaysStep;
    for (int drift = 0; drift <= kSidewaysLimit; drift += kSidewaysStep) {
        if (!rig.Throw({length, static_cast<float>(direction * drift), frames}).isCaught) break;
        reach = drift;
    }
    return reach;
}

// A population of human flicks. Touch-flick studies (Moyle & Cockburn,
// "Analysing mouse and pen flick gestures", SIGCHI-NZ 2002; Aliakseyeu et al.,
// "Multi-flick", CHI 2008; Bragdon et al., "Experimental analysis of
// touch-screen gesture designs in mobile environments", CHI 2011) describe
// flicks lasting about a tenth to a third of a second, whose extent strays by
// some tenths of the meant one from throw to throw and whose end drifts
// sideways by some millimetres (a few tens of pixels at 1080 x 1920) without
// visual guidance. The two players below take the loose and the tight end of
// that: their spreads are ours, chosen within those ranges, not quoted figures.
struct PlayerModel {
    const char* name;
    int shortestFrames, longestFrames;  // uniform duration
    float lengthSpread;                 // relative standard deviation of the length
    float sidewaysSpread;               // px, standard deviation of the release's drift
};
constexpr PlayerModel kCasual{"casual", 6, 18, 0.15f, 25.f};
constexpr PlayerModel kCareful{"careful", 8, 14, 0.07f, 12.f};

// The length a player who has learned the throw means for a lane at a
// duration: the band's centre, between the durations measured linearly.
std::optional<float> MeantLength(const std::map<int, std::vector<Band>>& bands, int lane, int frames) {
    const int* upper = std::lower_bound(std::begin(kDurations), std::end(kDurations), frames);
    if (upper == std::end(kDurations)) return std::nullopt;
    const int* lower = *upper == frames || upper == std::begin(kDurations) ? upper : upper - 1;
    const Band& a = bands.at(*lower)[static_cast<std::size_t>(lane)];
    const Band& b = bands.at(*upper)[static_cast<std::size_t>(lane)];
    if (a.IsEmpty() || b.IsEmpty()) return std::nullopt;
    if (lower == upper) return a.Centre();
    const float t = static_cast<float>(frames - *lower) / static_cast<float>(*upper - *lower);
    return a.Centre() + (b.Centre() - a.Centre()) * t;
}

struct ModelScore {
    int throws = 0, meantLane = 0, caught = 0, unaimable = 0;
    std::vector<float> restToShown;
};

ModelScore PlayModel(FeelRig& rig, const PlayerModel& model, const std::map<int, std::vector<Band>>& bands) {
    std::mt19937 random(kModelSeed);
    std::uniform_int_distribution<int> pickLane(0, kLaneNum - 1);
    std::uniform_int_distribution<int> pickFrames(model.shortestFrames, model.longestFrames);
    std::normal_distribution<float> lengthError(0, model.lengthSpread);
    std::normal_distribution<float> drift(0, model.sidewaysSpread);
    ModelScore score;
    for (int i = 0; i < kModelThrows; ++i) {
        const int lane = pickLane(random), frames = pickFrames(random);
        const float error = lengthError(random), sideways = drift(random);
        ++score.throws;
        const std::optional<float> meant = MeantLength(bands, lane, frames);
        if (!meant) {
            ++score.unaimable;  // no length at this duration reaches the lane: a miss
            continue;
        }
        const Outcome outcome = rig.Throw({*meant * (1 + error), sideways, frames});
        if (outcome.lane == lane) ++score.meantLane;
        if (outcome.lane == lane && outcome.isCaught) ++score.caught;
        if (outcome.restToShown) score.restToShown.push_back(*outcome.restToShown);
    }
    return score;
}

float Percent(int part, int whole) { return whole ? 100.f * static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets;
    for (int i = 1; i < argc; ++i) assets = argv[i];
    char dataTemplate[] = "/tmp/ringtoss-bench-feel-XXXXXX";
    if (!mkdtemp(dataTemplate)) return 1;
    const std::filesystem::path dataDir = dataTemplate;
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    {
        FeelRig rig(assets, dataDir);
        if (!rig.IsStarted()) {
            std::fprintf(stderr, "bench_feel: the main game did not start\n");
            status = 1;
        } else {
            const LaneMap map = MapLanes(rig);
            std::printf("feel: lane reached straight up from the ring (0 front, 1 middle, 2 back, - none)\n");
            std::printf("  frames \\ px  %d..%d by %d\n", kShortest, kLongest, kLengthStep);
            std::map<int, std::vector<Band>> bands;
            for (const auto& [frames, lanes] : map) {
                std::printf("  %6d      ", frames);
                for (int lane : lanes) std::printf("%c", lane < 0 ? '-' : static_cast<char>('0' + lane));
                std::printf("\n");
                bands[frames] = BandsOf(lanes);
            }
            std::printf("feel: bands of lengths per lane (px: shortest..longest, width, centre); sideways tolerance at the centre (px)\n");
            for (const auto& [frames, laneBands] : bands) {
                std::printf("  %2d frames:", frames);
                for (int lane = 0; lane < kLaneNum; ++lane) {
                    const Band& band = laneBands[static_cast<std::size_t>(lane)];
                    if (band.IsEmpty()) {
                        std::printf("  lane %d none                  ", lane);
                        continue;
                    }
                    const int left = SidewaysReach(rig, band.Centre(), frames, -1);
                    const int right = SidewaysReach(rig, band.Centre(), frames, +1);
                    std::printf("  lane %d %3d..%3d w%3d c%5.0f tol -%d/+%d", lane, band.shortest, band.longest,
                                band.Width(), band.Centre(), std::max(left, -1), std::max(right, -1));
                }
                std::printf("\n");
            }
            std::vector<float> restTimes;
            for (const PlayerModel& model : {kCasual, kCareful}) {
                const ModelScore score = PlayModel(rig, model, bands);
                std::printf("feel: %-7s player (%d..%d frames, length +-%.0f %%, sideways +-%.0f px): meant lane %.1f %%, "
                            "caught %.1f %% of %d throws (%d with no length for the lane)\n",
                            model.name, model.shortestFrames, model.longestFrames, 100 * model.lengthSpread,
                            model.sidewaysSpread, Percent(score.meantLane, score.throws), Percent(score.caught, score.throws),
                            score.throws, score.unaimable);
                restTimes.insert(restTimes.end(), score.restToShown.begin(), score.restToShown.end());
            }
            std::sort(restTimes.begin(), restTimes.end());
            if (restTimes.empty())
                std::printf("feel: no miss came to rest on the field\n");
            else
                std::printf("feel: a miss at rest is shown after %.2f s median, %.2f s at most (%zu misses at rest)\n",
                            restTimes[restTimes.size() / 2], restTimes.back(), restTimes.size());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("feel: measured in %.0f s of wall time\n", seconds);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return status;
}
