/*
 * Sends each message through one path, Emit, to up to four places: the kept errors, the capture
 * sink, the log file and stderr. The first two come before the enabled check, so they work even
 * while output is off. The state is global to the process, and gWriting keeps one message's steps
 * together when several threads log at once. LogCapture takes the single sink slot when it is
 * built and empties it when it is destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/core/LogFile.h"

namespace Engine {
namespace {
constexpr std::size_t kTerminalWidth = 200;  // longer lines are cut on the terminal; the file has them whole

bool gEnabled = true;
std::optional<LogLevel> gTerminalLevel = Log::kDefaultTerminalLevel;
std::vector<std::string> gErrors;
Log::Sink gSink;
LogFile gFile;
// Lines may come from other threads (the sound device opening, ALSA's messages); one is written at a time.
std::recursive_mutex gWriting;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARN";
        case LogLevel::Error: return "ERROR";
    }
    return "?";
}

// An ordinary line passes by the order of the enum (Info < Warning < Error). A record's own level
// counts for nothing here: with the terminal at Warning, even a record at Error stays off it.
bool ReachesTerminal(LogLevel level, bool isRecord) {
    if (!gTerminalLevel) return false;
    return isRecord ? *gTerminalLevel == LogLevel::Info : level >= *gTerminalLevel;
}

// One line, however long or many-lined the message.
std::string Shortened(std::string_view message) {
    std::string_view line = message.substr(0, message.find('\n'));
    // Kept whole only if nothing is lost: 200 bytes on one line pass as they are, 201 become the
    // first 200 and " ...", and a two-line message ends in " ..." after its first line.
    if (line.size() <= kTerminalWidth && line.size() == message.size()) return std::string(line);
    return std::string(line.substr(0, kTerminalWidth)) + " ...";
}

std::string Stamped(LogLevel level, std::string_view message) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(stamp) + " [" + LevelName(level) + "] " + std::string(message);
}

void WriteToFile(LogLevel level, std::string_view message) {
    // A failed WriteLine closes the file, so the next message returns at the IsOpen test and the
    // warning is printed once rather than for each line.
    if (!gFile.IsOpen() || gFile.WriteLine(Stamped(level, message))) return;
    std::fprintf(stderr, "[WARN] The log file %s cannot be written any more; the log goes on without it\n",
                 gFile.Path().c_str());
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Write(LogLevel level, std::string_view message) { Emit(level, message, false); }
void Log::Record(LogLevel level, std::string_view message) { Emit(level, message, true); }

void Log::Emit(LogLevel level, std::string_view message, bool isRecord) {
    // Recursive, so a sink may log from inside its own call without deadlocking on this thread.
    const std::lock_guard<std::recursive_mutex> writing(gWriting);
    std::string text(message);
    if (level == LogLevel::Error) gErrors.push_back(text);
    if (gSink) gSink(level, text);
    if (!gEnabled) return;
    WriteToFile(level, text);
    if (ReachesTerminal(level, isRecord)) std::fprintf(stderr, "[%s] %s\n", LevelName(level), Shortened(text).c_str());
}

void Log::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Log::IsEnabled() { return gEnabled; }
void Log::SetTerminalLevel(std::optional<LogLevel> level) { gTerminalLevel = level; }

bool Log::ParseTerminalLevel(std::string_view name, std::optional<LogLevel>& level) {
    const struct { std::string_view name; std::optional<LogLevel> level; } kLevels[] = {
        {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}, {"none", std::nullopt}};
    for (const auto& known : kLevels)
        if (known.name == name) {
            // For "none" this stores an empty optional and still returns true; an unknown name
            // leaves the caller's level untouched.
            level = known.level;
            return true;
        }
    return false;
}

bool Log::SetFile(const std::filesystem::path& file, std::size_t maxBytes) {
    if (file.empty()) {
        gFile.Close();
        return true;
    }
    std::string error;
    if (gFile.Open(file, maxBytes, error)) return true;
    std::fprintf(stderr, "[WARN] The log file %s cannot be opened (%s); the log goes on without it\n", file.c_str(),
                 error.c_str());
    return false;
}

const std::vector<std::string>& Log::Errors() { return gErrors; }
void Log::ClearErrors() {
    const std::lock_guard<std::recursive_mutex> writing(gWriting);
    gErrors.clear();
}
void Log::SetCaptureSink(Sink sink) {
    // Emit calls the sink under this same lock, so another thread cannot swap it in the middle of
    // a call.
    const std::lock_guard<std::recursive_mutex> writing(gWriting);
    gSink = std::move(sink);
}

LogCapture::LogCapture() {
    Log::SetCaptureSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}
// The sink holds this object's address, so it has to be detached before lines_ is destroyed.
LogCapture::~LogCapture() { Log::SetCaptureSink({}); }

int LogCapture::Count(LogLevel level, std::string_view containing) const {
    int n = 0;
    // The default empty text is found in any line, so Count(level) alone counts every line of that
    // level.
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(containing) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
