/*
 * Runs a program as a child process and records what it prints, when, and how much memory it took.
 * RunChild spawns it with standard output and error joined in one pipe, then loops: check the
 * limits, sample the peak memory, wait briefly for output and cut it into timestamped lines. The
 * loop ends when the pipe closes, the awaited line arrives, or the time or stall limit passes. The
 * child is then signalled if need be and reaped, which yields its status and end time.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "Report.h"

extern char** environ;

namespace bench {
namespace {

// Longest wait for output, so that memory is still sampled about every 50 ms while the child
// prints nothing.
constexpr int HIGH_WATER_POLL_MS = 50;

// The peak resident memory of the running process `pid` since its exec ("VmHWM"), in kB; 0 when
// the system does not say.
long ResidentHighWater(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

// Returns the first match as a pointer into `lines`, valid only while this result lives and its
// lines are not changed.
const ChildLine* ChildResult::Find(const std::string& text) const {
    for (const ChildLine& line : lines)
        if (line.text.find(text) != std::string::npos) return &line;
    return nullptr;
}

namespace {

std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& extra) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        // The "=" is part of the comparison, so overriding HOME leaves HOMEPATH alone. Replaced
        // entries are dropped here and appended below with their new value.
        for (const auto& [name, value] : extra) replaced = replaced || entry.rfind(name + "=", 0) == 0;
        if (!replaced) out.push_back(entry);
    }
    for (const auto& [name, value] : extra) out.push_back(name + "=" + value);
    return out;
}

// The pointers refer to the caller's strings, which must stay alive and unchanged until the spawn;
// the closing null marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

ChildResult RunChild(const ChildRun& run) {
    ChildResult result;
    int pipeFds[2];
    // Close-on-exec keeps both original descriptors out of the child; the copies made by dup2 lack
    // the flag and survive as its output.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.error = std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    std::vector<std::string> argStrings{run.executable};
    argStrings.insert(argStrings.end(), run.args.begin(), run.args.end());
    std::vector<std::string> envStrings = Environment(run.env);
    std::vector<char*> argv = Pointers(argStrings), envp = Pointers(envStrings);

    // Started before the spawn, so the recorded times include creating the process.
    Stopwatch clock;
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, run.executable.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the pipe would never report its end after the child had
    // gone.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        result.error = "cannot start " + run.executable + ": " + std::strerror(spawned);
        return result;
    }
    result.started = true;

    // Lines as they arrive, until the pipe closes (the child is gone) or the awaited line comes.
    std::string pending;
    bool open = true;
    double lastProgress = 0;
    while (open) {
        double now = clock.Milliseconds();
        double left = run.timeoutMs - now;
        if (left <= 0) {
            result.timedOut = true;
            break;
        }
        if (run.progress && run.stallMs > 0) {
            // lastProgress starts at 0, so the first progress line also has to come within stallMs
            // of the start.
            if (now - lastProgress >= run.stallMs) {
                result.stalled = true;
                break;
            }
            left = std::min(left, run.stallMs - (now - lastProgress));
        }
        // Sampled while the child lives: see ResidentHighWater.
        result.peakResidentKb = std::max(result.peakResidentKb, ResidentHighWater(pid));
        pollfd fd{pipeFds[0], POLLIN, 0};
        // The added 1 makes up for the truncation: 0.4 ms left waits 1 ms instead of spinning at
        // 0, and 300 ms left is capped at 50.
        int ready = poll(&fd, 1, std::min(static_cast<int>(left) + 1, HIGH_WATER_POLL_MS));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[4096];
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) {
            open = false;
            n = 0;
        }
        // Lines completed by the same read share this time. A line cut off by the end of the
        // buffer stays in `pending` until its newline arrives.
        now = clock.Milliseconds();
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            result.lines.push_back({now, pending.substr(0, end)});
            pending.erase(0, end + 1);
            if (run.progress && run.progress(result.lines.back())) lastProgress = now;
            if (!result.stopped && run.stopWhen && run.stopWhen(result.lines.back())) {
                result.stopped = true;
                result.stopMs = now;
                open = false;
                break;
            }
        }
    }
    // Keeps a last line that had no newline. After a stop, `pending` holds only output that
    // followed the awaited line, so it is dropped.
    if (!pending.empty() && !result.stopped) result.lines.push_back({clock.Milliseconds(), pending});
    // A child that reached its awaited line gets SIGTERM, which it may handle; one that ran out of
    // time or stalled is killed outright.
    if (result.stopped || result.timedOut || result.stalled) kill(pid, result.stopped ? SIGTERM : SIGKILL);
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    // Waits for the child to be gone, trying again when a signal interrupts, so endMs includes its
    // shutdown.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.endMs = clock.Milliseconds();
    // The kernel's figure starts from the spawning process's own peak (posix_spawn runs the child in
    // this process's memory until it execs), so it reads this bench's size whenever that is larger.
    if (result.peakResidentKb == 0) result.peakResidentKb = usage.ru_maxrss;
    if (WIFEXITED(status)) {
        result.exited = true;
        result.status = WEXITSTATUS(status);
    }
    // A run ended by its awaited line gets no error here, even though SIGTERM may have ended the
    // child.
    if (result.timedOut)
        result.error = "no end within " + std::to_string(static_cast<int>(run.timeoutMs / 1000)) + " s";
    else if (result.stalled)
        result.error = "no progress line for " + std::to_string(static_cast<int>(run.stallMs / 1000)) + " s";
    else if (!result.stopped && !result.exited)
        result.error = "ended by signal " + std::to_string(WTERMSIG(status));
    return result;
}

}  // namespace bench
