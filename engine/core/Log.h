#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The one log of the app. Every line goes to the log file (when one is set)
// and, from the terminal level up, to stderr as one short line; while output
// is disabled neither sees it. Every error line is also kept (the state dump
// reports them), and a test can attach a capture sink that sees every line.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // A line kept for the record rather than news for the player (the saved
    // record's full text, the flow's markers): the file and the sink see it
    // at its level, the terminal only while it shows info lines.
    static void Record(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The lowest level that reaches the terminal; none: the terminal hears nothing.
    static constexpr LogLevel kDefaultTerminalLevel = LogLevel::Warning;
    static void SetTerminalLevel(std::optional<LogLevel> level);
    // "info", "warning", "error" or "none"; false for any other name.
    static bool ParseTerminalLevel(std::string_view name, std::optional<LogLevel>& level);

    // Every line also goes to this file, rotated to "<file>.1" past maxBytes.
    // False (said once on the terminal) when it cannot be written; the log
    // goes on without it. An empty path closes the file.
    static bool SetFile(const std::filesystem::path& file, std::size_t maxBytes);

    // Errors logged since the last ClearErrors, in order.
    static const std::vector<std::string>& Errors();
    static void ClearErrors();

    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void SetCaptureSink(Sink sink);  // an empty sink detaches

private:
    static void Emit(LogLevel level, std::string_view message, bool isRecord);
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
