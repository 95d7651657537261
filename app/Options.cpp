/*
 * Turns the command line into an Options record. Specs builds one table with a row for each option
 * except --help and --version; ParseOptions looks arguments up in it and HelpText prints it, so
 * parsing and help stay in step. A row's handler checks its value, stores it and returns an error
 * text, where empty means fine, and the first error ends the parse. Arguments apply from left to
 * right, so a repeated option replaces its earlier value, except --screenshot, which adds to a
 * list.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "app/autoplay/AutoPlayer.h"
#include "engine/platform/Screen.h"

#ifndef RINGTOSS_VERSION
// Used when the build defines no version, so --version then prints "ringtoss dev".
#define RINGTOSS_VERSION "dev"
#endif

namespace {

// Accepts the text only if the number fills it to the end: "12" passes, while "12x", "", " 12" and
// "+12" fail. A number too large for T fails as well, through ec, so callers check only their own
// range.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Appends one float per part, so "0,34,1080,1800" gives four. Empty text gives none and still
// returns true, which is why callers check the count too.
bool ParseFloats(const std::string& text, char separator, std::vector<float>& out) {
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        try {
            size_t used = 0;
            out.push_back(std::stof(part, &used));
            // stof stops at the first character it cannot use; comparing lengths refuses "5px"
            // instead of reading it as 5.
            if (used != part.size()) return false;
        } catch (...) {
            // stof throws on a part without a number, as in "1,,2", and on one outside the float
            // range. Both become a plain refusal.
            return false;
        }
    }
    return true;
}

// A locale as systems spell it: a letter, then letters, digits and - _ . @ (BCP 47 or POSIX).
bool IsLanguageCode(const std::string& code) {
    constexpr std::size_t kMaxLength = 35;
    // Letters are compared by range rather than with isalpha, whose answer depends on the C locale
    // and which must not be given a negative char.
    const auto isAsciiLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (code.empty() || code.size() > kMaxLength || !isAsciiLetter(code[0])) return false;
    return std::all_of(code.begin(), code.end(), [&](char c) {
        return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '@';
    });
}

using Handler = std::function<std::string(Options&, const std::string&)>;  // empty string: fine

// A path option that names nothing, or a folder where a file belongs (or a
// file where a folder belongs), is refused: an empty --data-dir would
// otherwise fall back to the player's own save.
std::string CheckPath(const std::string& option, const std::string& value, bool isFolder) {
    if (value.empty()) return option + " needs a path, not an empty one";
    // With an error code, status reports a failure in its result instead of throwing.
    std::error_code ec;
    const auto status = std::filesystem::status(value, ec);
    // A path that does not exist yet passes, because the run may make it: App creates a new data
    // folder, and WriteState creates its file.
    if (!std::filesystem::exists(status)) return std::string();
    if (isFolder && !std::filesystem::is_directory(status)) return option + " " + value + " is not a folder";
    if (!isFolder && std::filesystem::is_directory(status)) return option + " " + value + " is a folder, not a file";
    return std::string();
}

// One row of the option table. The name includes its dashes, since ParseOptions compares it with
// the argument as typed; value is the placeholder shown in the help, and its being empty is also
// what stops the parser from taking the next argument.
struct OptionSpec {
    std::string name;
    std::string value;  // empty: a flag
    std::string help;
    Handler apply;
    bool isValueOptional = false;  // the value may be left out; the handler then gets ""
};

// A value that may be left out is the next argument only when that is no option itself.
bool TakesNextAsValue(const OptionSpec& spec, const std::vector<std::string>& args, size_t i) {
    // A required value is the next argument whatever it looks like; ParseOptions reports the case
    // where there is none. With an optional one, "--autoplay 0.5" takes 0.5, but "--autoplay
    // --headless" leaves --headless to be parsed as an option.
    if (!spec.isValueOptional) return true;
    return i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
}

// The order of the rows is the order of the help text. To add an option, add a row here and a
// field in Options; neither the parser nor the help needs a change.
std::vector<OptionSpec> Specs() {
    return {
        {"--headless", "", "no window and no audio device; every frame is 1/60 s",
         [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
        {"--frames", "N", "stop after N frames and exit 0",
         [](Options& o, const std::string& v) {
             std::int64_t n = 0;
             // Zero is allowed: App::IsDone compares the frame count with >=, so it holds from the
             // start.
             if (!ParseInteger(v, n) || n < 0) return std::string("--frames needs a whole number >= 0");
             o.frames = n;
             return std::string();
         }},
        {"--seed", "N", "seed of the shared random source (a run is deterministic for a seed)",
         [](Options& o, const std::string& v) {
             std::uint64_t n = 0;
             // The type is unsigned, so from_chars itself refuses "-1" and no range check is
             // needed.
             if (!ParseInteger(v, n)) return std::string("--seed needs a whole number >= 0");
             o.seed = n;
             return std::string();
         }},
        {"--clock", "\"YYYY-MM-DD HH:MM:SS\"", "start the local clock at this time",
         [](Options& o, const std::string& v) {
             o.clock = Engine::LocalDateTime::Parse(v);
             // An empty clock after Parse means the text was not understood, so the field itself
             // serves as the test.
             return o.clock ? std::string() : std::string("--clock needs \"YYYY-MM-DD HH:MM:SS\"");
         }},
        {"--lang", "CODE", "system language, as a system gives it (en, en-GB, ja, ja-JP, ja_JP.UTF-8)",
         [](Options& o, const std::string& v) {
             if (!IsLanguageCode(v))
                 return std::string("--lang needs a language code such as en, ja or ja-JP (at most 35 letters, "
                                    "digits and - _ . @)");
             o.lang = v;
             return std::string();
         }},
        {"--data-dir", "DIR", "where the save lives (default: the user's data directory)",
         [](Options& o, const std::string& v) {
             // The path handlers store before they check. That does no harm as long as the caller
             // drops the options on BadOptions.
             o.dataDir = v;
             return CheckPath("--data-dir", v, true);
         }},
        {"--assets", "DIR", "the asset folder (default: beside the executable)",
         [](Options& o, const std::string& v) {
             o.assetsDir = v;
             return CheckPath("--assets", v, true);
         }},
        {"--size", "WxH", "screen size in pixels (window: 540x960, headless: 1080x1920)",
         [](Options& o, const std::string& v) {
             // For "1080x1920" the x is at 4, so the parts are "1080" and "1920". A second x stays
             // in the height part and makes its parse fail. Each side must be from 16 to 16384.
             const auto x = v.find('x');
             int w = 0, h = 0;
             if (x == std::string::npos || !ParseInteger(v.substr(0, x), w) || !ParseInteger(v.substr(x + 1), h) ||
                 w < 16 || h < 16 || w > 16384 || h > 16384)
                 return std::string("--size needs WxH, e.g. 1080x1920");
             o.size = std::make_pair(w, h);
             return std::string();
         }},
        {"--safe-area", "X,Y,W,H", "safe area in pixels, y from the bottom edge",
         [](Options& o, const std::string& v) {
             std::vector<float> f;
             // The size test comes before the indexing, so f[2] and f[3] are read only when there
             // are exactly four numbers. X and Y may be negative; width and height may not.
             if (!ParseFloats(v, ',', f) || f.size() != 4 || f[2] < 0 || f[3] < 0)
                 return std::string("--safe-area needs X,Y,W,H");
             o.safeArea = Engine::Rect{f[0], f[1], f[2], f[3]};
             return std::string();
         }},
        {"--device", "NAME", "simulate a device: " + Engine::Screen::DeviceNames(),
         [](Options& o, const std::string& v) {
             if (!Engine::Screen::FindDevice(v)) return "--device must be one of: " + Engine::Screen::DeviceNames();
             o.device = v;
             return std::string();
         }},
        {"--input", "FILE", "scripted pointer input (see README)",
         [](Options& o, const std::string& v) {
             o.inputFile = v;
             return CheckPath("--input", v, false);
         }},
        {"--scene", "NAME", "once boot is done, go to this scene instead of the router's choice",
         [](Options& o, const std::string& v) { o.scene = v; return std::string(); }},
        {"--screenshot", "N:FILE", "save frame N as a PNG (repeatable)",
         [](Options& o, const std::string& v) {
             // Only the first colon splits, so the path may hold more of them: "30:out/a:b.png" is
             // frame 30 and "out/a:b.png". The last test refuses "30:", which names no file.
             const auto colon = v.find(':');
             std::int64_t n = 0;
             if (colon == std::string::npos || !ParseInteger(v.substr(0, colon), n) || n < 0 || colon + 1 == v.size())
                 return std::string("--screenshot needs N:FILE");
             o.screenshots.emplace_back(n, v.substr(colon + 1));
             return CheckPath("--screenshot", v.substr(colon + 1), false);
         }},
        {"--state", "FILE", "when the run ends, write its state as JSON",
         [](Options& o, const std::string& v) {
             o.stateFile = v;
             return CheckPath("--state", v, false);
         }},
        {"--draw-list", "N:DIR", "record frame N (or the first after it that shows a picture) as a draw list in DIR, then quit (benchmarks)",
         [](Options& o, const std::string& v) {
             const auto colon = v.find(':');
             std::int64_t n = 0;
             if (colon == std::string::npos || !ParseInteger(v.substr(0, colon), n) || n < 0 || colon + 1 == v.size())
                 return std::string("--draw-list needs N:DIR");
             // The outer braces make the optional and the inner ones its pair. Unlike --screenshot
             // there is one slot, so the last --draw-list counts.
             o.drawList = {{n, v.substr(colon + 1)}};
             return CheckPath("--draw-list", v.substr(colon + 1), true);
         }},
        {"--fullscreen", "", "start in fullscreen (F11 toggles)",
         [](Options& o, const std::string&) { o.fullscreen = true; return std::string(); }},
        {"--ads", "MODE", "the stand-in ads: fill (default), nofill (no ad ever loads) or fail (every load fails)",
         [](Options& o, const std::string& v) {
             using Fill = Sdk::HouseAdOptions::Fill;
             // The words must match exactly, in lower case.
             const std::map<std::string, Fill> modes = {{"fill", Fill::Fill}, {"nofill", Fill::NoFill}, {"fail", Fill::Fail}};
             const auto mode = modes.find(v);
             if (mode == modes.end()) return std::string("--ads must be fill, nofill or fail");
             o.ads.fill = mode->second;
             return std::string();
         }},
        {"--ad-reward", "N", "the reward a watched video reports (default 20)",
         [](Options& o, const std::string& v) {
             int n = 0;
             if (!ParseInteger(v, n) || n < 0) return std::string("--ad-reward needs a whole number >= 0");
             o.ads.rewardAmount = n;
             return std::string();
         }},
        {"--ad-seconds", "S", "the length of a rewarded video in seconds (default 5)",
         [](Options& o, const std::string& v) {
             std::vector<float> f;
             // Written as a negated range so that "nan", which stof accepts, is refused: each
             // comparison with it is false. Zero is refused and 600 is allowed.
             if (!ParseFloats(v, ',', f) || f.size() != 1 || !(f[0] > 0 && f[0] <= 600))
                 return std::string("--ad-seconds needs seconds between 0 and 600");
             o.ads.videoSeconds = f[0];
             return std::string();
         }},
        {"--ads-close-early", "", "headless: close every video before its end (no reward)",
         [](Options& o, const std::string&) { o.ads.isClosingEarly = true; return std::string(); }},
        {"--autoplay", "[SKILL]",
         "the built-in player plays: it aims SKILL (0..1, default 0.85) of its throws, the rest fall short",
         [](Options& o, const std::string& v) {
             std::vector<float> f;
             // An empty value means SKILL was left out. The default goes into the list so that
             // f[0] below is there in both cases.
             if (v.empty()) f.push_back(AutoPlay::AutoPlayer::DefaultSkill);
             if (!v.empty() && (!ParseFloats(v, ',', f) || f.size() != 1 || !(f[0] >= 0 && f[0] <= 1)))
                 return std::string("--autoplay takes a skill between 0 and 1");
             o.autoplaySkill = f[0];
             return std::string();
         },
         true},
        {"--log-level", "LEVEL",
         "what reaches the terminal: info, warning (default), error or none; the log file keeps everything",
         [](Options& o, const std::string& v) {
             // Success is returned apart from the level, because an empty logLevel is already a
             // valid setting, the silent terminal.
             return Engine::Log::ParseTerminalLevel(v, o.logLevel)
                        ? std::string()
                        : std::string("--log-level must be info, warning, error or none");
         }},
    };
}

}  // namespace

// Names --help and --version by hand, since ParseOptions handles those two before it looks in the
// table.
std::string HelpText() {
    std::string text =
        "Usage: ringtoss [options]\n"
        "Swipe up to throw the ring over the prizes.\n\nOptions:\n"
        "  --help                 this text\n"
        "  --version              the version\n";
    for (const auto& spec : Specs()) {
        std::string left = "  " + spec.name + (spec.value.empty() ? "" : " " + spec.value);
        // Help texts start at column 25. "  --headless" has 12 characters and is padded; the
        // --clock entry has 31, so its help goes on a new line under the same column.
        if (left.size() < 25) left.resize(25, ' ');
        else left += "\n" + std::string(25, ' ');
        text += left + spec.help + "\n";
    }
    // 130 and 143 are 128 plus the signal number, 2 for SIGINT and 15 for SIGTERM, as App::Finish
    // computes them.
    text += "\nExit codes: 0 done, 1 start-up failure (no assets), 2 bad options, 3 a script wait timed out, 4 another game is running on the data folder, 130 / 143 stopped by SIGINT / SIGTERM (the record saved and the state file written first).\n";
    return text;
}

// Stops at the first argument that settles the outcome, so options before it are already stored
// when ExitOk or BadOptions is returned.
ParseOutcome ParseOptions(const std::vector<std::string>& args, Options& options, std::string& message) {
    const auto specs = Specs();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            message = HelpText();
            return ParseOutcome::ExitOk;
        }
        if (arg == "--version") {
            message = std::string("ringtoss ") + RINGTOSS_VERSION + "\n";
            return ParseOutcome::ExitOk;
        }
        std::string name = arg, value;
        bool inlineValue = false;
        // "--size=1080x1920" splits at the first equals sign, so a value may contain others.
        // inlineValue is kept apart from the value because "--data-dir=" must reach the handler as
        // empty and not swallow the next argument.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        for (const auto& s : specs)
            if (s.name == name) spec = &s;
        if (!spec) {
            message = "unknown option \"" + arg + "\" (see --help)";
            return ParseOutcome::BadOptions;
        }
        if (!spec->value.empty() && !inlineValue && TakesNextAsValue(*spec, args, i)) {
            if (i + 1 >= args.size()) {
                message = spec->name + " needs a value: " + spec->value;
                return ParseOutcome::BadOptions;
            }
            // Moves i past the value, so the loop does not read it again as an option.
            value = args[++i];
        }
        if (std::string why = spec->apply(options, value); !why.empty()) {
            message = why;
            return ParseOutcome::BadOptions;
        }
    }
    return ParseOutcome::Run;
}
