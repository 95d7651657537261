/*
 * Reads a text script of pointer commands and plays it into InputState frame by frame. Load reads
 * the file under a size cap and hands the text to Parse, which turns each command into a Line or
 * refuses the whole script. Apply then runs the lines in order as their frames come due, stopping
 * at a wait until its condition holds. Swipes and taps outlast their line: RunLine makes the press
 * and queues the rest, which later Apply calls carry out. All of it uses one pointer id, so a
 * press made while that pointer is still held is ignored.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// A finite number of a sane size: "nan", "inf" and 1e30 are no position or count.
bool ParseNumber(const std::string& token, float& out) {
    try {
        size_t used = 0;
        const float value = std::stof(token, &used);
        // std::stof stops at the first character it cannot use, so comparing the used length
        // refuses a token like "12px".
        if (used != token.size() || !std::isfinite(value) || std::fabs(value) > InputScript::kMaxCoordinate)
            return false;
        out = value;
        return true;
    } catch (...) {
        return false;
    }
}

// Accepts "120" as an absolute frame and "+5" as a relative one. The limit of 12 digits keeps
// std::stoll from overflowing.
bool ParseFrame(const std::string& token, bool& relative, std::int64_t& frame) {
    relative = !token.empty() && token[0] == '+';
    const std::string digits = relative ? token.substr(1) : token;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit) || digits.size() > 12) return false;
    frame = std::stoll(digits);
    return true;
}
}  // namespace

// Read with a cap, so that a device or a huge file fails at once instead of
// filling memory; a folder is refused rather than read as no input.
std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "the input script " + file.string() + " is a folder";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + file.string();
        return std::nullopt;
    }
    // One byte more than the cap is asked for: if that byte arrives, the file is too large, and a
    // file of exactly the cap still passes.
    std::string text(static_cast<std::size_t>(kMaxScriptBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > static_cast<std::size_t>(kMaxScriptBytes)) {
        error = "the input script " + file.string() + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
        return std::nullopt;
    }
    // A file shorter than the buffer ends the read with the eof and fail bits set, which is normal
    // here; only the bad bit means a real read error.
    if (in.bad()) {
        error = "cannot read the input script " + file.string();
        return std::nullopt;
    }
    return Parse(text, error);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // Everything from the first # is a comment, even inside a name.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "input script line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        Line line;
        line.lineNumber = number;
        size_t at = 0;
        if (std::isdigit(static_cast<unsigned char>(tokens[0][0])) || tokens[0][0] == '+') {
            if (!ParseFrame(tokens[0], line.relative, line.frame)) return fail("bad frame \"" + tokens[0] + "\"");
            at = 1;
        } else {
            // The frame offset stays 0, so the line runs in the same frame as the one before it,
            // unless that one is holding the script.
            line.relative = true;  // no frame given: right after the previous line
        }
        if (at >= tokens.size()) return fail("missing command");
        const std::string& command = tokens[at];
        const std::vector<std::string> args(tokens.begin() + static_cast<long>(at) + 1, tokens.end());
        // Succeeds only when the argument count matches exactly and each one parses.
        auto numbers = [&](std::initializer_list<float*> outs) {
            if (args.size() != outs.size()) return false;
            size_t i = 0;
            for (float* out : outs)
                if (!ParseNumber(args[i++], *out)) return false;
            return true;
        };
        if (command == "press" || command == "move" || command == "release") {
            line.kind = command == "press" ? Kind::Press : command == "move" ? Kind::Move : Kind::Release;
            if (!numbers({&line.x0, &line.y0})) return fail(command + " needs X Y");
        } else if (command == "swipe") {
            line.kind = Kind::Swipe;
            float frames = 0;
            // The frame count is parsed as a float like the coordinates, so 2.5 gets through
            // ParseNumber and is refused by the floor test.
            const bool isCount = numbers({&line.x0, &line.y0, &line.x1, &line.y1, &frames}) && frames >= 1 &&
                                 frames <= kMaxSwipeFrames && frames == std::floor(frames);
            if (!isCount)
                return fail("swipe needs X0 Y0 X1 Y1 F with F a whole number of frames from 1 to " +
                            std::to_string(kMaxSwipeFrames));
            line.frames = static_cast<int>(frames);
        } else if (command == "tap" || command == "wait" || command == "wait-scene") {
            line.kind = command == "tap" ? Kind::Tap : command == "wait" ? Kind::Wait : Kind::WaitScene;
            if (args.size() != 1) return fail(command + " needs one NAME");
            line.name = args[0];
        } else if (command == "quit") {
            line.kind = Kind::Quit;
            if (!args.empty()) return fail("quit takes nothing");
        } else {
            return fail("unknown command \"" + command + "\"");
        }
        script.lines_.push_back(line);
    }
    return script;
}

// Releases due this frame go out before new lines run, so a tap at frame 10 followed by "+1 tap"
// works: at frame 11 the first is released, then the second press is accepted.
void InputScript::Apply(InputState& input, std::int64_t frame) {
    ApplySwipes(input, frame);
    ApplyPending(input, frame);
    while (next_ < lines_.size()) {
        const Line& line = lines_[next_];
        // Relative lines count from the frame the previous line took effect, not the one it was
        // due. If a wait is met at frame 130, a following "+5 tap" runs at 135. An absolute frame
        // already past runs at once.
        const std::int64_t due = line.relative ? lastEffectFrame_ + line.frame : line.frame;
        if (frame < due) return;
        if (!RunLine(line, input, frame)) return;  // a wait holds the script
        lastEffectFrame_ = frame;
        waitingSince_ = -1;
        ++next_;
    }
}

// The step of every swipe under way: a move each frame, and at its last frame
// the end point and the release.
void InputScript::ApplySwipes(InputState& input, std::int64_t frame) {
    for (const ActiveSwipe& swipe : swipes_) {
        const std::int64_t step = frame - swipe.start;
        // The press was made in the starting frame, so movement begins one frame later.
        if (step <= 0) continue;
        // A swipe from x 0 to 100 over 4 frames, started at frame 10, moves to 25, 50 and 75 at
        // frames 11 to 13, then reaches 100 and is released at 14.
        if (step < swipe.frames) {
            input.PointerMove(kScriptPointerId,
                              Lerp(swipe.from, swipe.to, static_cast<float>(step) / static_cast<float>(swipe.frames)));
            continue;
        }
        input.PointerMove(kScriptPointerId, swipe.to);
        input.PointerUp(kScriptPointerId, swipe.to);
    }
    // The same test as the release branch above, so a swipe is removed in the call that released
    // it.
    std::erase_if(swipes_, [frame](const ActiveSwipe& swipe) { return frame - swipe.start >= swipe.frames; });
}

// The releases of taps that fall due this frame, in the order they were made.
void InputScript::ApplyPending(InputState& input, std::int64_t frame) {
    for (const Pending& p : pending_)
        if (p.frame <= frame) input.PointerUp(kScriptPointerId, p.at);
    std::erase_if(pending_, [frame](const Pending& p) { return p.frame <= frame; });
}

// Returns false only while a wait is unmet, which keeps Apply on the same line and tries it again
// next frame.
bool InputScript::RunLine(const Line& line, InputState& input, std::int64_t frame) {
    switch (line.kind) {
        case Kind::Press: input.PointerDown(kScriptPointerId, {line.x0, line.y0}); return true;
        case Kind::Move: input.PointerMove(kScriptPointerId, {line.x0, line.y0}); return true;
        case Kind::Release: input.PointerUp(kScriptPointerId, {line.x0, line.y0}); return true;
        case Kind::Swipe: {
            const Vector2 from{line.x0, line.y0}, to{line.x1, line.y1};
            input.PointerDown(kScriptPointerId, from);
            swipes_.push_back({from, to, frame, line.frames});
            return true;
        }
        case Kind::Tap: {
            const auto target = hooks_.findTapTarget ? hooks_.findTapTarget(line.name) : std::nullopt;
            if (!target) {
                // A missing target is logged and the script goes on; only waits hold it. Without
                // the hook, each tap ends up here.
                Log::Error("Input script line " + std::to_string(line.lineNumber) + ": no active UI object named \"" +
                           line.name + "\" to tap");
                return true;
            }
            input.PointerDown(kScriptPointerId, *target);
            // The release comes a frame later, at the spot that was pressed, even if the target
            // has moved since.
            pending_.push_back({frame + 1, *target});
            return true;
        }
        case Kind::Wait:
        case Kind::WaitScene: {
            // A hook that is not set counts as not ready, so the wait runs to its limit.
            const bool ready = line.kind == Kind::Wait
                                   ? hooks_.isReachable && hooks_.isReachable(line.name)
                                   : hooks_.activeSceneName && hooks_.activeSceneName() == line.name;
            if (ready) return true;
            // -1 means no wait has begun. The first unmet try records its frame, and Apply resets
            // it once the line passes. A wait begun at frame 100 times out at 1300.
            if (waitingSince_ < 0) waitingSince_ = frame;
            if (frame - waitingSince_ >= kWaitLimitFrames) {
                Log::Error("Input script line " + std::to_string(line.lineNumber) + ": waited " +
                           std::to_string(kWaitLimitFrames) + " frames for \"" + line.name + "\"");
                if (hooks_.fail) hooks_.fail(3);
                waitingSince_ = frame;  // keep failing quietly if the host goes on
            }
            return false;
        }
        case Kind::Quit:
            if (hooks_.quit) hooks_.quit();
            return true;
    }
    return true;
}

}  // namespace Engine
