/*
 * Collects a run's figures and remarks and prints them as one table. Add and Missing append to the
 * same list of figures, Detail to a separate list of lines, and Print writes the figures first and
 * the lines beneath, both in order of arrival. Median reduces repeated timings to the single
 * number a Figure holds.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>

namespace bench {

Figure MakeFigure(std::string name, double value, double target, std::string unit, TargetKind kind) {
    Figure f;
    f.name = std::move(name);
    f.value = value;
    f.target = target;
    f.unit = std::move(unit);
    f.kind = kind;
    return f;
}

void Report::Add(Figure figure) {
    _figures.push_back(std::move(figure));
}

// The value stays 0; it is the non-empty reason that makes Print show a dash, so an empty one
// would be printed as a measured 0.
void Report::Missing(std::string name, double target, std::string unit, TargetKind kind, std::string why) {
    Figure f;
    f.name = std::move(name);
    f.target = target;
    f.unit = std::move(unit);
    f.kind = kind;
    f.missing = std::move(why);
    _figures.push_back(std::move(f));
}

void Report::Detail(std::string line) {
    _details.push_back(std::move(line));
}

namespace {

std::string Number(double v) {
    char text[32];
    if (v >= 100)
        std::snprintf(text, sizeof text, "%.0f", v);
    else if (v >= 10)
        std::snprintf(text, sizeof text, "%.1f", v);
    else if (v >= 0.1)
        std::snprintf(text, sizeof text, "%.2f", v);
    else
        std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

}  // namespace

int Report::Print() const {
    std::size_t width = 6;
    for (const Figure& f : _figures) width = std::max(width, f.name.size());
    int w = static_cast<int>(width);
    std::printf("%-*s  %10s  %10s  %6s  %-6s  %s\n", w, "figure", "value", "target", "ratio", "kind", "");
    int missed = 0;
    for (const Figure& f : _figures) {
        std::string target = (f.atLeast ? ">=" : "") + Number(f.target) + " " + f.unit;
        const char* kind = f.kind == TargetKind::Budget ? "budget"
                           : f.kind == TargetKind::Goal ? "goal"
                                                        : "fixed";
        if (!f.missing.empty()) {
            std::printf("%-*s  %10s  %10s  %6s  %-6s  not measured: %s\n", w, f.name.c_str(), "-",
                        target.c_str(), "-", kind, f.missing.c_str());
            continue;
        }
        std::string value = Number(f.value) + " " + f.unit;
        // Ratio() is 0 for a floor whose value is 0, which would pass as met, hence the second
        // test. A floor of 2 with value 4 has ratio 0.5 and is met; a ceiling of 8 with value 10
        // has 1.25 and is missed.
        bool met = f.Ratio() <= 1.0 && (f.value > 0 || !f.atLeast);
        if (!met && f.kind == TargetKind::Budget) ++missed;
        std::printf("%-*s  %10s  %10s  %6.2f  %-6s  %s%s%s\n", w, f.name.c_str(), value.c_str(),
                    target.c_str(), f.Ratio(), kind, met ? "met" : "MISSED", f.note.empty() ? "" : "  ",
                    f.note.c_str());
    }
    if (!_details.empty()) std::printf("\n");
    for (const std::string& line : _details) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return missed;
}

// Sorts its own copy, so the caller's samples keep their order.
double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : 0.5 * (samples[n / 2 - 1] + samples[n / 2]);
}

namespace {
volatile double keptValue = 0;
}

void KeepAlive(double value) {
    // Access to a volatile counts as observable behaviour, so the compiler must compute value; the
    // sum itself is not read elsewhere.
    keptValue = keptValue + value;
}

}  // namespace bench
