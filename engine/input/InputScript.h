#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace Engine {

// Scripted pointer input for tests and demos, one event a line:
//   N press|move|release X Y      at frame N (screen pixels, origin top left)
//   +N swipe X0 Y0 X1 Y1 F        N frames after the previous line took effect
//   tap NAME | wait NAME | wait-scene NAME | quit
// It feeds the same InputState calls as the platform's events.
class InputScript {
public:
    static constexpr int kWaitLimitFrames = 1200;
    // Limits at the door: a script is text a person or a test writes.
    static constexpr std::int64_t kMaxScriptBytes = 4 * 1024 * 1024;
    static constexpr int kMaxSwipeFrames = 100000;
    static constexpr float kMaxCoordinate = 1000000.f;  // pixels, either way from the origin
    static constexpr std::int64_t kScriptPointerId = -2;

    struct Hooks {
        std::function<std::optional<Vector2>(const std::string&)> findTapTarget;
        std::function<bool(const std::string&)> isReachable;
        std::function<std::string()> activeSceneName;
        std::function<void()> quit;
        std::function<void(int exitCode)> fail;  // a wait timed out
    };

    // None (and `error` set) when the file cannot be read or a line is malformed.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // Called at the start of every frame with its number.
    void Apply(InputState& input, std::int64_t frame);
    bool IsFinished() const { return next_ >= lines_.size() && pending_.empty() && swipes_.empty(); }

private:
    enum class Kind { Press, Move, Release, Swipe, Tap, Wait, WaitScene, Quit };
    struct Line {
        bool relative = false;
        std::int64_t frame = 0;
        Kind kind = Kind::Press;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int frames = 1;
        std::string name;
        int lineNumber = 0;
    };
    struct Pending {  // the release of a tap
        std::int64_t frame;
        Vector2 at;
    };
    // A swipe under way: its moves are worked out frame by frame, so a long
    // swipe costs nothing until its frames come.
    struct ActiveSwipe {
        Vector2 from, to;
        std::int64_t start = 0;
        int frames = 1;
    };

    bool RunLine(const Line& line, InputState& input, std::int64_t frame);
    void ApplyPending(InputState& input, std::int64_t frame);
    void ApplySwipes(InputState& input, std::int64_t frame);

    std::vector<Line> lines_;
    std::size_t next_ = 0;
    std::int64_t lastEffectFrame_ = 0;
    std::int64_t waitingSince_ = -1;
    std::vector<Pending> pending_;
    std::vector<ActiveSwipe> swipes_;
    Hooks hooks_;
};

}  // namespace Engine
