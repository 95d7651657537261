#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// A local calendar date and time, without a time zone: every date rule of the
// game is in the device's local time.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same local calendar (no zone).
    std::int64_t ToSeconds() const;
    static LocalDateTime FromSeconds(std::int64_t seconds);
    // "YYYY-MM-DD HH:MM:SS" (also accepts "/" in the date); none when malformed or out of range.
    static std::optional<LocalDateTime> Parse(const std::string& text);
    std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"
    bool operator==(const LocalDateTime&) const = default;
};

// The local clock every date rule reads: the device's local time, or a start
// time set with --clock that then advances with real time (windowed) or with
// frame time (headless).
class Clock {
public:
    static LocalDateTime Now();
    // Starts the clock at the given time; it then advances as the runtime tells it.
    static void Set(const LocalDateTime& start);
    // Back to the device's local time.
    static void UseDeviceTime();
    // Called by the runtime: advance a set clock by this many seconds.
    static void Advance(double seconds);
    static bool IsSet();
};

}  // namespace Engine
