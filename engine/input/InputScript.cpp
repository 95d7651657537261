#include "engine/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine {
namespace {
bool ParseNumber(const std::string& token, float& out) {
    try {
        size_t used = 0;
        out = std::stof(token, &used);
        return used == token.size();
    } catch (...) {
        return false;
    }
}

bool ParseFrame(const std::string& token, bool& relative, std::int64_t& frame) {
    relative = !token.empty() && token[0] == '+';
    const std::string digits = relative ? token.substr(1) : token;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit) || digits.size() > 12) return false;
    frame = std::stoll(digits);
    return true;
}
}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the input script " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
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
            line.relative = true;  // no frame given: right after the previous line
        }
        if (at >= tokens.size()) return fail("missing command");
        const std::string& command = tokens[at];
        const std::vector<std::string> args(tokens.begin() + static_cast<long>(at) + 1, tokens.end());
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
            if (!numbers({&line.x0, &line.y0, &line.x1, &line.y1, &frames}) || frames < 1 || frames > 100000)
                return fail("swipe needs X0 Y0 X1 Y1 F with F >= 1");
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

void InputScript::Apply(InputState& input, std::int64_t frame) {
    // Parts of swipes and taps that fall due this frame, in order.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) { return a.frame < b.frame; });
    while (!pending_.empty() && pending_.front().frame <= frame) {
        const Pending p = pending_.front();
        pending_.erase(pending_.begin());
        if (p.kind == Kind::Press) input.PointerDown(kScriptPointerId, p.at);
        if (p.kind == Kind::Move) input.PointerMove(kScriptPointerId, p.at);
        if (p.kind == Kind::Release) input.PointerUp(kScriptPointerId, p.at);
    }
    while (next_ < lines_.size()) {
        const Line& line = lines_[next_];
        const std::int64_t due = line.relative ? lastEffectFrame_ + line.frame : line.frame;
        if (frame < due) return;
        if (!RunLine(line, input, frame)) return;  // a wait holds the script
        lastEffectFrame_ = frame;
        waitingSince_ = -1;
        ++next_;
    }
}

bool InputScript::RunLine(const Line& line, InputState& input, std::int64_t frame) {
    switch (line.kind) {
        case Kind::Press: input.PointerDown(kScriptPointerId, {line.x0, line.y0}); return true;
        case Kind::Move: input.PointerMove(kScriptPointerId, {line.x0, line.y0}); return true;
        case Kind::Release: input.PointerUp(kScriptPointerId, {line.x0, line.y0}); return true;
        case Kind::Swipe: {
            const Vector2 from{line.x0, line.y0}, to{line.x1, line.y1};
            input.PointerDown(kScriptPointerId, from);
            for (int i = 1; i < line.frames; ++i)
                Schedule(frame + i, Kind::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(line.frames)));
            Schedule(frame + line.frames, Kind::Move, to);
            Schedule(frame + line.frames, Kind::Release, to);
            return true;
        }
        case Kind::Tap: {
            const auto target = hooks_.findTapTarget ? hooks_.findTapTarget(line.name) : std::nullopt;
            if (!target) {
                Log::Error("Input script line " + std::to_string(line.lineNumber) + ": no active UI object named \"" +
                           line.name + "\" to tap");
                return true;
            }
            input.PointerDown(kScriptPointerId, *target);
            Schedule(frame + 1, Kind::Release, *target);
            return true;
        }
        case Kind::Wait:
        case Kind::WaitScene: {
            const bool ready = line.kind == Kind::Wait
                                   ? hooks_.isReachable && hooks_.isReachable(line.name)
                                   : hooks_.activeSceneName && hooks_.activeSceneName() == line.name;
            if (ready) return true;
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
