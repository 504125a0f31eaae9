/*
 * Checks the weighted and percent draws behind the game's random rewards. The cumulative walk is
 * tested with fixed numbers, since it takes the drawn value as an argument. The functions that
 * draw for themselves are run many times after seeding the generator, and their hit rates are
 * compared with the expected share within a tolerance. Draws that cannot succeed are checked by
 * their logged message and fallback key.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "rewards/ProbabilityCalclator.h"

namespace {

using Weights = ProbabilityCalclator::Weights<std::string, int>;
using FloatWeights = ProbabilityCalclator::Weights<std::string, float>;

// How often each key comes out of n weighted draws.
std::map<std::string, int> Counts(const FloatWeights& weights, int n) {
    // A key enters the map only when it is drawn, so a key that never comes up is absent rather
    // than listed with zero.
    std::map<std::string, int> counts;
    for (int i = 0; i < n; ++i) ++counts[ProbabilityCalclator::DetermineFromDict(weights)];
    return counts;
}

TEST(ProbabilityCalclator, TheCumulativeWalkGivesEachRowItsOwnSpanAndTheLowerRowItsBoundary) {
    // The roulette's table: rows end at 9.015, 29.048, 80.134, 90.985, 95.993, 100.
    const std::vector<double> table{9.01502504173623, 20.0333889816361, 51.085141903172,
                                    10.8514190317195, 5.00834724540902, 4.006677796327134};
    struct Case {
        double t;
        std::size_t row;
    };
    // A value exactly on a row's end stays in that row, as 9.01502504173623 does in row 0. Values
    // at or below zero fall to the first row, and values past the total, like 250, to the last.
    const Case cases[] = {
        {0, 0},     {-3, 0},      {9.01502504173623, 0},
        {9.016, 1}, {29.04, 1},   {29.05, 2},
        {80.13, 2}, {80.14, 3},   {90.99, 4},
        {96.0, 5},  {99.9999, 5}, {250, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(ProbabilityCalclator::DetermineFromCumulative(table, c.t), c.row);
    }
    // An empty table also gives 0, which is no valid row there; callers must check for emptiness
    // before indexing.
    EXPECT_EQ(ProbabilityCalclator::DetermineFromCumulative({}, 50), 0u);
}

TEST(ProbabilityCalclator, WeightedDrawsFollowTheWeightsInTheOrderGiven) {
    engine::Random::SetSeed(7);
    constexpr int N = 40000;
    // Int weights are drawn like floats; the walk keeps the given order (b before a).
    std::map<std::string, double> shares;
    // Each draw adds 1/N, so the sums are shares directly: 3 of 4 parts for b and 1 of 4 for a.
    for (int i = 0; i < N; ++i)
        shares[ProbabilityCalclator::DetermineFromDict(Weights{{"b", 3}, {"a", 1}})] += 1.0 / N;
    EXPECT_NEAR(shares["b"], 0.75, 0.01);
    EXPECT_NEAR(shares["a"], 0.25, 0.01);

    // A weight of zero is never drawn, wherever it stands.
    EXPECT_EQ(Counts({{"x", 0}, {"y", 2.5f}, {"z", 0}}, 2000), (std::map<std::string, int>{{"y", 2000}}));
}

TEST(ProbabilityCalclator, ADrawOverNothingLogsItsFailureAndGivesTheFirstKey) {
    engine::LogCapture log;
    // With a total weight of zero no row can win, so the first key is returned along with the log
    // entry.
    EXPECT_EQ(ProbabilityCalclator::DetermineFromDict(Weights{{"A", 0}, {"B", 0}}), "A");
    EXPECT_EQ(log.Count("抽選ができませんでした"), 1);
    // There is no first key to fall back on here, so a default-constructed one comes back.
    EXPECT_EQ(ProbabilityCalclator::DetermineFromDict(Weights{}), "");
    EXPECT_EQ(log.Count("抽選ができませんでした"), 2);
}

TEST(ProbabilityCalclator, PercentChancesKeepTheDecimalsTheyAreWrittenWith) {
    struct Places {
        float percent;
        int places;
    };
    // 33.333 has no exact float form, so its three places must come from the number as written,
    // not from its full binary expansion.
    for (const Places& c :
         {Places{12.5f, 1}, Places{50, 0}, Places{0.25f, 2}, Places{33.333f, 3}, Places{7, 0}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(ProbabilityCalclator::DecimalPlaces(c.percent), c.places);
    }

    // Seeding again makes these draws independent of how many numbers earlier tests have used.
    engine::Random::SetSeed(11);
    constexpr int N = 40000;
    struct Chance {
        float percent;
        double share;
    };
    for (const Chance& c : {Chance{12.5f, 0.125}, Chance{0.25f, 0.0025}, Chance{0, 0}, Chance{100, 1}}) {
        SCOPED_TRACE(c.percent);
        int hits = 0;
        for (int i = 0; i < N; ++i) hits += ProbabilityCalclator::DetectFromPercent(c.percent) ? 1 : 0;
        // A tolerance of 0.006 over 40000 draws allows 240 hits either way; for 12.5 percent that
        // is around the expected 5000.
        EXPECT_NEAR(static_cast<double>(hits) / N, c.share, 0.006);
    }
    int hits = 0;
    for (int i = 0; i < N; ++i) hits += ProbabilityCalclator::DetectFromPercent(30) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(hits) / N, 0.30, 0.01);
}

}  // namespace
