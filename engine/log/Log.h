#pragma once
// The engine's log: debug, warning and error lines to stderr, to an optional log file, and to any
// number of sinks (tests capture lines through LogCapture). Main-thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Mirrors every line into the file at path (appending); an empty path closes it.
    static void SetFile(const std::string& path);
    // Debug lines on stderr can be silenced (tests, fast runs); sinks and the file still get them.
    static void SetEchoDebug(bool echo);
    static void SetEchoAll(bool echo);
};

// Records every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    int _sinkId;
    std::vector<LogLine> _lines;
};

}  // namespace engine
