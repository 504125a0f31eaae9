/*
 * Keeps every frame's time and works out the spread only when asked, so recording a frame is one
 * append.
 */
#include "engine/app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

double FrameTimes::Percentile(double share) const {
    if (_ms.empty()) return 0;
    // A copy, because nth_element reorders its range and _ms must keep its order.
    std::vector<double> sorted = _ms;
    // Ranks count from 1: with 10 frames a share of 0.95 gives ceil(9.5) = 10, so index 9. Share 0
    // gives rank 0, raised to 1 below.
    auto rank = static_cast<std::size_t>(std::ceil(std::clamp(share, 0.0, 1.0) * sorted.size()));
    auto at = sorted.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at;
}

double FrameTimes::Worst() const { return _ms.empty() ? 0 : *std::max_element(_ms.begin(), _ms.end()); }

std::size_t FrameTimes::Over(double ms) const {
    return static_cast<std::size_t>(std::count_if(_ms.begin(), _ms.end(), [ms](double t) { return t > ms; }));
}

std::string FrameTimes::Summary() const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "frame times: %zu frames, median %.1f ms, 95th percentile %.1f ms, 99th %.1f ms, worst %.1f ms,"
                  " %zu over %.1f ms",
                  Count(), Percentile(0.5), Percentile(0.95), Percentile(0.99), Worst(), Over(FRAME_MS), FRAME_MS);
    return line;
}

}  // namespace engine
