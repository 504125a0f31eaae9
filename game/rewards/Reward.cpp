/*
 * Builds a prize record and converts its value between text and number.
 */
#include "rewards/Reward.h"

#include <charconv>

#include <utility>

Reward::Reward(RewardType rewardType, std::string rewardValue)
    : type(rewardType), value(std::move(rewardValue)) {}

std::string Reward::ToString() const {
    return std::string("[Reward: ") + (type == RewardType::SKIN ? "SKIN" : "GEM") + "; Value: " + value + "]";
}

std::optional<int> Reward::IntValue() const {
    int number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be a number: "50" gives 50, while "N/A", "50x" and empty text give
    // nothing.
    if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    return number;
}
