#pragma once
// Runs the game's executable as a child process and watches it: every line it writes (stdout and
// stderr) with the time it arrived, an early stop once a line the caller waits for has come, and
// the child's own resource use (peak resident memory) from wait4.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct ChildLine {
    double ms = 0;  // since the child was spawned
    std::string text;
};

struct ChildRun {
    std::string executable;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;  // added to (or replacing in) the bench's own
    // True for the line the run waits for; the child is then ended (SIGTERM) and the line's time kept.
    std::function<bool(const ChildLine&)> stopWhen;
    double timeoutMs = 60000;  // the child is killed after this
    // When set, the child is also killed when no line has passed this test for stallMs (a game that
    // ignores a flag it does not know runs forever without the lines the run waits for).
    std::function<bool(const ChildLine&)> progress;
    double stallMs = 0;
};

struct ChildResult {
    bool started = false;
    std::string error;     // why it did not start, or how it ended badly
    bool exited = false;   // ended on its own with a status
    int status = -1;       // its exit status when it exited
    bool stopped = false;  // ended by the bench after the awaited line
    bool timedOut = false;
    bool stalled = false;  // killed for want of progress
    double stopMs = -1;    // when the awaited line arrived
    double endMs = 0;      // when the child was gone
    long peakResidentKb = 0;
    std::vector<ChildLine> lines;

    // The first line containing `text`, or null.
    const ChildLine* Find(const std::string& text) const;
};

ChildResult RunChild(const ChildRun& run);

}  // namespace bench
