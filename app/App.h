#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "engine/core/ReadAhead.h"
#include "engine/input/InputScript.h"
#include "engine/storage/DataFolderLock.h"
#include "sdk/ads/HouseAdSdk.h"

namespace Engine {
class EngineHost;
class Runtime;
}  // namespace Engine

namespace AutoPlay {
class AutoPlayer;
}

// Sets up the engine from the options, runs frames until the run ends, and
// leaves the state file behind. The desktop calls Frame() in a loop; a browser
// calls it from its animation callback.
class App {
public:
    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // 0 when ready to run; else the exit code (1: no assets, 2: a bad script,
    // 4: another game is running on the data folder).
    int Start(const std::string& executable);
    void Frame();
    bool IsDone() const;
    int Finish();  // writes the state file; the process's exit code
    Engine::Runtime& GetRuntime() { return *runtime_; }

private:
    void ApplyDeviceOptions();
    bool LoadInputScript();
    void StartAutoPlayer();
    void ScheduleScreenshots();
    void RecordDrawList();
    void PaceFrame();
    std::vector<Engine::ReadAhead::File> StartReadAhead(const std::filesystem::path& assets,
                                                        const std::filesystem::path& dataDir);
    void StartDecodeAhead(const std::vector<Engine::ReadAhead::File>& files);
    void StartGame(const std::filesystem::path& assets, const std::string& executable);

    Options options_;
    Engine::DataFolderLock dataLock_;  // taken before the store opens, held for the whole run
    std::unique_ptr<Engine::EngineHost> host_;
    Engine::Runtime* runtime_ = nullptr;
    std::optional<Engine::InputScript> script_;
    std::unique_ptr<AutoPlay::AutoPlayer> autoPlayer_;
    std::unique_ptr<Sdk::HouseAdSdk> adSdk_;
    int exitCode_ = 0;
    bool isDrawListDone_ = false;
    std::uint64_t nextFrameTicks_ = 0;
};
