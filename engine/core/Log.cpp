#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {
namespace {
bool gEnabled = true;
std::vector<std::string> gErrors;
Log::Sink gSink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARN";
        case LogLevel::Error: return "ERROR";
    }
    return "?";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string text(message);
    if (level == LogLevel::Error) gErrors.push_back(text);
    if (gSink) gSink(level, text);
    if (gEnabled) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
}

void Log::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Log::IsEnabled() { return gEnabled; }
const std::vector<std::string>& Log::Errors() { return gErrors; }
void Log::ClearErrors() { gErrors.clear(); }
void Log::SetCaptureSink(Sink sink) { gSink = std::move(sink); }

LogCapture::LogCapture() {
    Log::SetCaptureSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}
LogCapture::~LogCapture() { Log::SetCaptureSink({}); }

int LogCapture::Count(LogLevel level, std::string_view containing) const {
    int n = 0;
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
