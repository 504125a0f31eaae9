/*
 * Sends a log line to up to three places in turn: stderr, the open file, then the sinks. The level
 * methods only forward to Write, and the settings, the file and the sinks share one LogState.
 * LogCapture is built on the same route: its constructor adds a sink that stores lines, and its
 * destructor removes it.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    std::ofstream file;
    bool echoDebug = true;
    bool echoAll = true;
};

// Built on the first call, so logging also works from static initialisers that run before main.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    bool echo = state.echoAll && (level != LogLevel::Debug || state.echoDebug);
    if (echo) {
        // A string_view need not end in a null character, so the precision bounds what is printed.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.file.is_open()) {
        state.file << Prefix(level) << text << '\n';
        // Flushed per line so the file is up to date even if the program stops abruptly
        // afterwards.
        state.file.flush();
    }
    // Copy so a sink may add or remove sinks while it runs.
    auto sinks = state.sinks;
    // Runs in id order, the order of adding. A sink added during the loop first hears the next
    // line, and one removed during it is still called for this one.
    for (auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids count up from 1 and are not reused, so removing an id twice erases nothing else.
    int id = state.nextId++;
    state.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

void Log::SetFile(const std::string& path) {
    LogState& state = State();
    // Opening a stream that is already open fails, so the old file is closed first.
    if (state.file.is_open()) state.file.close();
    if (!path.empty()) state.file.open(path, std::ios::app);
}

void Log::SetEchoDebug(bool echo) { State().echoDebug = echo; }
void Log::SetEchoAll(bool echo) { State().echoAll = echo; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay in place until its destructor
    // removes the sink.
    _sinkId = Log::AddSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : _lines)
        if (line.level == level && line.text == text) return true;
    return false;
}

// Compares whole texts, not parts: "disk" does not count a line reading "disk full".
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : _lines)
        if (line.text == text) ++n;
    return n;
}

}  // namespace engine
