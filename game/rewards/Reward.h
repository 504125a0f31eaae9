#pragma once
// The prize of the roulette and the gem box: a kind and its value as text. A small value record,
// copied by value.
#include <cstdint>
#include <optional>
#include <string>

enum class RewardType : std::int32_t {
    GEM = 0,
    SKIN = 1,
};

class Reward {
public:
    RewardType type = RewardType::GEM;
    // GEM: the amount as decimal text ("50"). SKIN: the skin number as decimal text once a skin is
    // chosen; "N/A" in a prize table.
    std::string value;

    // The value as a whole number (a gem amount or a skin number); nothing when it is not one.
    std::optional<int> IntValue() const;

    Reward() = default;
    Reward(RewardType rewardType, std::string rewardValue);

    // "[Reward: GEM; Value: 50]".
    std::string ToString() const;
    Reward Clone() const { return *this; }

    bool operator==(const Reward&) const = default;
};
