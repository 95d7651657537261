#pragma once
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/platform/Clock.h"
#include "engine/storage/PrefStore.h"

namespace DataTest {

// A preference store of its own in a fresh temporary folder, made the app's
// store while it lives.
class TempPrefs {
public:
    TempPrefs() : directory_(MakeDirectory()), store_(directory_) { Engine::Prefs::Use(&store_); }
    ~TempPrefs() {
        Engine::Prefs::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;

    Engine::PrefStore& Store() { return store_; }

private:
    static std::filesystem::path MakeDirectory() {
        static std::atomic<int> counter = 0;
        auto directory = std::filesystem::temp_directory_path() /
                         ("ringtoss-data-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(directory);
        return directory;
    }

    std::filesystem::path directory_;
    Engine::PrefStore store_;
};

// The local clock stands at the given time while this lives.
class FixedClock {
public:
    explicit FixedClock(const Engine::LocalDateTime& now) { Set(now); }
    ~FixedClock() { Engine::Clock::UseDeviceTime(); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void Set(const Engine::LocalDateTime& now) { Engine::Clock::Set(now); }
};

inline Engine::LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {year, month, day, hour, minute, second};
}

}  // namespace DataTest
