#include "Bench.h"

namespace bench {
namespace {

// A section of in-process figures run for its workload alone; false when it could not be measured.
bool RunAlone(void (*figures)(Report&, const BenchOptions&), const BenchOptions& options) {
    Report unused;
    figures(unused, options);
    return unused.Figures().empty() || unused.Figures().front().missing.empty();
}

}  // namespace

bool ProfileTarget(const BenchOptions& options) {
    if (options.profile.rfind("physics:", 0) == 0) return ProfilePhysics(options.profile.substr(8), options);
    if (options.profile == "liquid") return ProfileLiquid(options);
    if (options.profile == "frame") return RunAlone(HeaviestFrameFigures, options);
    if (options.profile == "reward") return RunAlone(RewardFrameFigures, options);
    return false;
}

}  // namespace bench
