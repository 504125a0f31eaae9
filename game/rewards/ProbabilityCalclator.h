#pragma once
// Weighted and percentage draws from the engine's random numbers, plus the cumulative-percentage
// walk the prize tables of the roulette and the gem box share. No instances; every member is static.
#include <cstddef>
#include <utility>
#include <vector>

class ProbabilityCalclator {
public:
    // Keys with their weights, walked in the order given (insertion order).
    template <typename Key, typename Weight>
    using Weights = std::vector<std::pair<Key, Weight>>;

    // A key drawn with chance proportional to its weight. Int weights are drawn as floats. All
    // weights 0 (or an unlucky draw of exactly the total) logs "抽選ができませんでした" and gives
    // the first key; no keys at all logs the same and gives Key{}.
    template <typename Key>
    static Key DetermineFromDict(const Weights<Key, int>& weights);
    template <typename Key>
    static Key DetermineFromDict(const Weights<Key, float>& weights);

    // True with a chance of percent in 100, to as many decimal places as the number's shortest
    // text has (12.5 draws a whole number in [0, 1000) and succeeds below 125).
    static bool DetectFromPercent(int percent);
    static bool DetectFromPercent(float percent);

    // The row of a prize table that t (0 … 100) falls on: walks the rows adding their percentages
    // while the running sum is below t. t = 0 gives row 0; a t on a boundary belongs to the lower
    // row; a t beyond the total gives the last row. Empty tables give 0.
    static std::size_t DetermineFromCumulative(const std::vector<double>& percentages, double t);

    // The index DetermineFromDict picks for these weights (0 after the error line).
    static std::size_t DetermineIndex(const std::vector<float>& weights);
    // The number of digits after "." in the shortest text of percent (0 when it has none).
    static int DecimalPlaces(float percent);
};

template <typename Key>
Key ProbabilityCalclator::DetermineFromDict(const Weights<Key, int>& weights) {
    Weights<Key, float> asFloat;
    asFloat.reserve(weights.size());
    for (const auto& [key, weight] : weights) asFloat.emplace_back(key, static_cast<float>(weight));
    return DetermineFromDict(asFloat);
}

template <typename Key>
Key ProbabilityCalclator::DetermineFromDict(const Weights<Key, float>& weights) {
    std::vector<float> values;
    values.reserve(weights.size());
    for (const auto& entry : weights) values.push_back(entry.second);
    std::size_t index = DetermineIndex(values);
    return weights.empty() ? Key{} : weights[index].first;
}
