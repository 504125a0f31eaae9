#pragma once
// The game's random numbers: one seeded generator, so a run with --seed N repeats itself.

namespace engine {

class Random {
public:
    static void SetSeed(unsigned seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
};

}  // namespace engine
