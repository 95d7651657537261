#include "HeadlessSession.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/EmptySceneManager.h"
#include "sdk/ads/AdSdk.h"

namespace AppTest {
namespace {

// A run without --frames that has not ended by now never will: its script
// waits for something that does not come back (1000 s of game time).
constexpr std::int64_t kFrameCap = 60000;

const char* LevelName(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Info: return "INFO";
        case Engine::LogLevel::Warning: return "WARN";
        case Engine::LogLevel::Error: return "ERROR";
    }
    return "?";
}

// What a new process would start with, where a run of the app leaves its
// marks in this one: the game's cached records, the logged errors, the
// screen's safe area, the clock, the scene override and the ad SDK.
void ForgetEarlierRuns() {
    PlayerDataManager::ResetForTest();
    MasterDataManager::ResetForTest();
    Engine::Log::ClearErrors();
    Engine::Screen::ClearSafeArea();
    Engine::Clock::UseDeviceTime();
    EmptySceneManager::SetSceneOverride("");
    Sdk::AdSdk::Use(nullptr);
}

}  // namespace

int SessionResult::Count(Engine::LogLevel level, std::string_view containing) const {
    int count = 0;
    for (const auto& line : log)
        if (line.level == level && line.text.find(containing) != std::string::npos) ++count;
    return count;
}

int SessionResult::FirstLine(Engine::LogLevel level, std::string_view start) const {
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].level == level && log[i].text.starts_with(start)) return static_cast<int>(i);
    return -1;
}

std::string SessionResult::LogText() const {
    std::string text;
    for (const auto& line : log) text += std::string("[") + LevelName(line.level) + "] " + line.text + "\n";
    return text;
}

HeadlessSession::HeadlessSession(const std::vector<std::string>& args, const std::string& script)
    : args_{"--headless"}, script_(script) {
    args_.insert(args_.end(), args.begin(), args.end());
}

HeadlessSession::~HeadlessSession() {
    app_.reset();
    capture_.reset();
    Engine::Log::SetEnabled(wasLogEnabled_);
    ForgetEarlierRuns();
}

bool HeadlessSession::Start() {
    std::string message;
    switch (ParseOptions(args_, options_, message)) {
        case ParseOutcome::Run: break;
        case ParseOutcome::ExitOk: result_.exitCode = 0; return false;
        case ParseOutcome::BadOptions:
            result_.exitCode = 2;
            result_.log.push_back({Engine::LogLevel::Error, message});
            return false;
    }
    if (options_.dataDir.empty()) options_.dataDir = folder_ / "data";
    if (options_.assetsDir.empty()) options_.assetsDir = RINGTOSS_ASSETS_DIR;
    if (options_.stateFile.empty()) options_.stateFile = folder_ / "state.json";
    if (!script_.empty()) {
        options_.inputFile = folder_ / "input.txt";
        std::ofstream(options_.inputFile) << script_;
    }
    ForgetEarlierRuns();
    // The lines are read from the capture; the test's output stays quiet.
    wasLogEnabled_ = Engine::Log::IsEnabled();
    Engine::Log::SetEnabled(false);
    capture_ = std::make_unique<Engine::LogCapture>();
    app_ = std::make_unique<App>(options_);
    result_.exitCode = app_->Start("ringtoss");
    return result_.exitCode == 0;
}

bool HeadlessSession::RunUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 0; frames < limit; ++frames) {
        if (done()) return true;
        app_->Frame();
    }
    return done();
}

SessionResult HeadlessSession::Finish() {
    if (app_ && result_.exitCode == 0) {
        const std::int64_t cap = options_.frames.value_or(kFrameCap);
        while (!app_->IsDone() && app_->GetRuntime().Timing().frameCount < cap) app_->Frame();
        EXPECT_TRUE(app_->IsDone()) << "the run had not ended after " << cap << " frames";
        result_.exitCode = app_->Finish();
    }
    app_.reset();
    if (capture_) result_.log = capture_->Lines();
    std::ifstream in(options_.stateFile);
    if (in) result_.state = nlohmann::json::parse(in, nullptr, false);
    return result_;
}

SessionResult RunSession(const std::vector<std::string>& args, const std::string& script) {
    HeadlessSession session(args, script);
    session.Start();
    return session.Finish();
}

}  // namespace AppTest
