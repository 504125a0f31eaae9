#pragma once
// How long each frame's work took (update, physics, drawing; not the wait for the next frame), and
// their spread at the end of a run: what a player feels as smooth or not is the slow few, which an
// average hides.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FrameTimes {
public:
    // The frame a 60 Hz display shows next.
    static constexpr double FRAME_MS = 1000.0 / 60;

    void Add(double ms) { _ms.push_back(ms); }
    std::size_t Count() const { return _ms.size(); }
    // The time `share` (0..1) of the frames took at most, by nearest rank; 0 with no frames.
    double Percentile(double share) const;
    double Worst() const;
    std::size_t Over(double ms) const;
    // "frame times: N frames, median A ms, 95th percentile B ms, 99th C ms, worst D ms, K over 16.7 ms"
    std::string Summary() const;

private:
    std::vector<double> _ms;
};

}  // namespace engine
