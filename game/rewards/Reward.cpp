#include "rewards/Reward.h"

#include <utility>

Reward::Reward(RewardType rewardType, std::string rewardValue)
    : type(rewardType), value(std::move(rewardValue)) {}

std::string Reward::ToString() const {
    return std::string("[Reward: ") + (type == RewardType::SKIN ? "SKIN" : "GEM") + "; Value: " + value + "]";
}
