#pragma once
// The bench's output: one line per figure with its value, its target and their ratio, taken so that
// every figure reads the same way: a ratio of 1 or less meets the target (value / target for a
// ceiling, target / value for a floor such as a speed-up). A figure whose peer
// run or child process could not be measured is listed with the reason instead of a value.
#include <chrono>
#include <string>
#include <vector>

namespace bench {

enum class TargetKind {
    Budget,  // must hold for the game to ship
    Goal,    // where we want to be
    // A budget's figure with waits the game's design sets counted in: printed against the budget so
    // the whole is seen, not counted as missed (the budget itself is held by the same figure less
    // those waits).
    Fixed,
};

struct Figure {
    std::string name;
    double value = 0;
    double target = 0;
    std::string unit;  // of value and target: "ms", "MB", "x" (a ratio of two runs), ...
    TargetKind kind = TargetKind::Budget;
    bool atLeast = false;  // the target is a floor (a speed-up, a throughput), not a ceiling
    std::string missing;   // non-empty: not measured, and why
    std::string note;      // a short remark printed after the ratio

    double Ratio() const {
        if (atLeast) return value > 0 ? target / value : 0;
        return target > 0 ? value / target : 0;
    }
};

Figure MakeFigure(std::string name, double value, double target, std::string unit, TargetKind kind);

class Report {
public:
    void Add(Figure figure);
    // A figure that could not be measured this run.
    void Missing(std::string name, double target, std::string unit, TargetKind kind, std::string why);
    // A free-form line printed under the table (growth tables, breakdowns, profiles).
    void Detail(std::string line);

    const std::vector<Figure>& Figures() const { return _figures; }
    // The table, then the details; returns the number of budgets missed.
    int Print() const;

private:
    std::vector<Figure> _figures;
    std::vector<std::string> _details;
};

// Median of the samples (the mean of the middle two for an even count); 0 when empty.
double Median(std::vector<double> samples);

// Wall-clock time since construction, for the bench's own timing.
class Stopwatch {
public:
    Stopwatch() : _start(Clock::now()) {}
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
    }
    void Restart() { _start = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start;
};

// Keeps the compiler from discarding work whose result the bench does not otherwise use.
void KeepAlive(double value);

}  // namespace bench
