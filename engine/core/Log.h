#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The one log of the app. Lines go to stderr with their level while output is
// enabled; every error line is also kept (the state dump reports them), and a
// test can attach a capture sink that sees every line.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Errors logged since the last ClearErrors, in order.
    static const std::vector<std::string>& Errors();
    static void ClearErrors();

    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void SetCaptureSink(Sink sink);  // an empty sink detaches
};

// Collects every line while it lives; tests use it to read what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line { LogLevel level; std::string text; };
    const std::vector<Line>& Lines() const { return lines_; }
    int Count(LogLevel level, std::string_view containing = {}) const;
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace Engine
