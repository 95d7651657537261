#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "../game/TestFolders.h"
#include "app/App.h"
#include "engine/core/Log.h"

namespace AppTest {

// What a run of the app left: its exit code, its state file (parsed; a
// discarded value when none was written) and every line it logged.
struct SessionResult {
    int exitCode = -1;
    nlohmann::json state = nlohmann::json(nlohmann::json::value_t::discarded);
    std::vector<Engine::LogCapture::Line> log;

    int Count(Engine::LogLevel level, std::string_view containing) const;
    // The index of the first line of `level` that starts with `start`; -1 when none does.
    int FirstLine(Engine::LogLevel level, std::string_view start) const;
    std::string LogText() const;  // as the app prints it, for failure messages
};

// One start of the app in this process, as `ringtoss --headless ARGS` starts
// it, with `script` as its scripted input. A run is a restart: the game's
// process-wide records are fresh, and only what is in the data directory
// carries over. Without --data-dir the run gets a fresh one of its own;
// without --assets, the game's assets; the state file is always written.
class HeadlessSession {
public:
    explicit HeadlessSession(const std::vector<std::string>& args, const std::string& script = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // False when the options were refused or the app could not start (the
    // exit code says which); the frames may run only after a true.
    bool Start();
    App& GetApp() { return *app_; }
    void Frame() { app_->Frame(); }
    bool IsDone() const { return app_->IsDone(); }
    // Runs frames until `done` holds, at most `limit`; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int limit = 600);
    // Runs the remaining frames (at most a generous cap, so that a script
    // that never ends fails instead of hanging), writes the state and ends.
    SessionResult Finish();

private:
    std::vector<std::string> args_;
    std::string script_;
    TestFolders::Folder folder_{"session"};
    std::unique_ptr<Engine::LogCapture> capture_;
    std::unique_ptr<App> app_;
    Options options_;
    SessionResult result_;
    bool wasLogEnabled_ = true;
};

// Starts the app from `args` and `script`, runs it to its end and returns
// what it left.
SessionResult RunSession(const std::vector<std::string>& args, const std::string& script = {});

}  // namespace AppTest
