/*
 * Tells the local time from the device or from a clock set by hand, and converts dates to seconds
 * and back. gSet picks the source: Set stores its start as seconds, Advance adds to them, and Now
 * turns the whole seconds back into a date. Both conversions go through a day number in which
 * 1970-01-01 is day 0.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Engine {
namespace {
// Howard Hinnant's civil-date algorithms: exact for every Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down and keep
    // yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: day 0 gives doe 135080, yoe 369, doy 306 and mp 10, hence day 1 of
// month 1, and the year moves on to 1970 because January and February close the March-based year.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12, as it indexes the table.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool gSet = false;
double gSetSeconds = 0;  // the set clock, in local seconds (fractions kept)

LocalDateTime DeviceNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
}  // namespace

std::int64_t LocalDateTime::ToSeconds() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Brings the remainder into 0 to 86399 for times before 1970: -1 becomes day -1 with 86399
    // left, which is 1969-12-31 23:59:59.
    if (rest < 0) { rest += 86400; --days; }
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
    LocalDateTime t;
    char sep1 = 0, sep2 = 0;
    int consumed = 0;
    // %n does not count toward the 8 fields; it records how far the scan got, so trailing text is
    // refused. %c takes any character, hence the separator check that follows.
    if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d %2d:%2d:%2d%n", &t.year, &sep1, &t.month, &sep2, &t.day,
                    &t.hour, &t.minute, &t.second, &consumed) != 8 ||
        static_cast<size_t>(consumed) != text.size())
        return std::nullopt;
    if (sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return std::nullopt;
    // The month is tested before DaysInMonth is called, which relies on it being in range.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0)
        return std::nullopt;
    return t;
}

std::string LocalDateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

LocalDateTime Clock::Now() {
    if (!gSet) return DeviceNow();
    // floor, unlike a plain cast, also rounds down before 1970: -0.5 becomes -1, not 0.
    return LocalDateTime::FromSeconds(static_cast<std::int64_t>(std::floor(gSetSeconds)));
}

void Clock::Set(const LocalDateTime& start) {
    gSet = true;
    gSetSeconds = static_cast<double>(start.ToSeconds());
}

void Clock::UseDeviceTime() { gSet = false; }
void Clock::Advance(double seconds) {
    // Does nothing on device time, and zero or negative steps are ignored, so a set clock is not
    // moved backwards here.
    if (gSet && seconds > 0) gSetSeconds += seconds;
}
bool Clock::IsSet() { return gSet; }

}  // namespace Engine
