#include "Bench.h"

namespace bench {

bool ProfileTarget(const BenchOptions& options) {
    if (options.profile.rfind("physics:", 0) == 0) return ProfilePhysics(options.profile.substr(8), options);
    if (options.profile == "liquid") return ProfileLiquid(options);
    if (options.profile == "frame") return ProfileHeaviestFrame(options);
    if (options.profile == "reward") return ProfileRewardFrame(options);
    return false;
}

}  // namespace bench
