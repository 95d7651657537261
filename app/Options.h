#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Clock.h"
#include "sdk/ads/HouseAdOptions.h"

// The command line of the game. These options are a contract that tests,
// demos and outside checks drive: keep them stable and documented.
struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    std::optional<Engine::LocalDateTime> clock;
    std::optional<std::string> lang;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::optional<std::pair<int, int>> size;
    std::optional<Engine::Rect> safeArea;
    std::string device;
    std::filesystem::path inputFile;
    std::string scene;
    std::vector<std::pair<std::int64_t, std::filesystem::path>> screenshots;
    std::filesystem::path stateFile;
    // Set: record that frame (or the first after it that shows a picture) as a draw list, then quit.
    std::optional<std::pair<std::int64_t, std::filesystem::path>> drawList;
    bool fullscreen = false;
    Sdk::HouseAdOptions ads;  // the house-ad stand-in: fill, reward, video length, early close
    std::optional<float> autoplaySkill;  // set: the built-in player plays, aiming this share of throws
    std::optional<Engine::LogLevel> logLevel = Engine::Log::kDefaultTerminalLevel;  // none: a silent terminal
};

enum class ParseOutcome { Run, ExitOk, BadOptions };

// Fills `options`; on ExitOk `message` is the help or version text, on
// BadOptions it says what was wrong.
ParseOutcome ParseOptions(const std::vector<std::string>& args, Options& options, std::string& message);
std::string HelpText();
