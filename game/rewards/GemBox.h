#pragma once
// The gem box's prize: drawn from its own table when the screen opens, handed over by Open. A
// plain object, made by the screen when it first starts and kept as long as the screen.
#include <random>
#include <vector>

#include "rewards/Reward.h"

class GemBox {
public:
    static constexpr const char* GEM_100 = "100";
    static constexpr const char* GEM_120 = "120";
    static constexpr const char* GEM_150 = "150";
    static constexpr const char* GEM_200 = "200";
    static constexpr const char* N_A = "N/A";

    // Seeds its own generator from the engine's random numbers.
    GemBox();

    // Draws the prize of this opening. A skin prize names a random locked skin of 10..27; with
    // none locked only gems are drawn. useCheat forces the prize of cheatType.
    void SetupReward(bool useCheat, RewardType cheatType);
    // A random locked skin among 10..27, or −1 when all of them are owned.
    int GetRandomSkin();
    // A row of the prize table, drawn by its percentages.
    Reward GetRandomReward();
    // GEM: the 100 gems row; SKIN: the skin row.
    Reward GetCheatReward(RewardType cheatType) const;
    // Logs the prize and returns a copy of it.
    Reward Open() const;

    const Reward& CurrentReward() const { return _reward; }

private:
    std::vector<Reward> _rewards;
    std::vector<double> _percentances;
    std::mt19937 sysRand;
    Reward _reward;
};
