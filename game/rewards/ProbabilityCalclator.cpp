#include "rewards/ProbabilityCalclator.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace {

constexpr const char* DRAW_FAILED = "抽選ができませんでした";
// Ten to the power of the decimal places must leave room for the factor 100 in an int draw; digits
// beyond that are below a float's precision anyway.
constexpr int MAX_DECIMAL_PLACES = 7;

}  // namespace

std::size_t ProbabilityCalclator::DetermineIndex(const std::vector<float>& weights) {
    float sum = 0;
    for (float weight : weights) sum += weight;
    float r = engine::Random::Range(0.0f, sum);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0) return i;
    }
    engine::Log::Error(DRAW_FAILED);
    return 0;
}

int ProbabilityCalclator::DecimalPlaces(float percent) {
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, percent);
    if (error != std::errc{}) return 0;
    std::string_view shown(text, static_cast<std::size_t>(end - text));
    // A leading "." does not count, so the search starts at the second character.
    std::size_t dot = shown.size() > 1 ? shown.find('.', 1) : std::string_view::npos;
    if (dot == std::string_view::npos) return 0;
    // Only the digits of the fraction count (an exponent is not a decimal place).
    int places = 0;
    for (std::size_t i = dot + 1; i < shown.size() && shown[i] >= '0' && shown[i] <= '9'; ++i) ++places;
    return places;
}

bool ProbabilityCalclator::DetectFromPercent(int percent) {
    return DetectFromPercent(static_cast<float>(percent));
}

bool ProbabilityCalclator::DetectFromPercent(float percent) {
    int places = DecimalPlaces(percent);
    if (places > MAX_DECIMAL_PLACES) places = MAX_DECIMAL_PLACES;
    std::int64_t m = 1;
    for (int i = 0; i < places; ++i) m *= 10;
    int drawn = engine::Random::Range(0, static_cast<int>(m * 100));
    // The integer part of percent × m, the product taken in float as the draw's text was.
    double threshold = std::trunc(static_cast<double>(percent * static_cast<float>(m)));
    return static_cast<double>(drawn) < threshold;
}

std::size_t ProbabilityCalclator::DetermineFromCumulative(const std::vector<double>& percentages, double t) {
    std::size_t prize = 0;
    double sum = 0;
    for (std::size_t i = 0; sum < t && i < percentages.size(); ++i) {
        prize = i;
        sum += percentages[i];
    }
    return prize;
}
