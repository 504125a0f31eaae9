/*
 * Draws a prize from a fixed table and keeps it until Open hands out a copy, so SetupReward has to
 * run before Open. The table draw and the skin draw share one generator, seeded once in the
 * constructor.
 */
#include "rewards/GemBox.h"

#include <climits>
#include <string>

#include "data/UserData.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "rewards/ProbabilityCalclator.h"

namespace {

constexpr int FIRST_BOX_SKIN = 10;
constexpr int LAST_SKIN = 27;

}  // namespace

// The two lists are matched by position and the percentages add up to 100. GetCheatReward also
// relies on the order: row 0 is gems, row 4 the skin.
GemBox::GemBox()
    : _rewards{{RewardType::GEM, GEM_100},
               {RewardType::GEM, GEM_120},
               {RewardType::GEM, GEM_150},
               {RewardType::GEM, GEM_200},
               {RewardType::SKIN, N_A}},
      _percentances{10, 20, 50, 10, 10},
      sysRand(static_cast<std::uint32_t>(engine::Random::Range(INT_MIN, INT_MAX))) {}

int GemBox::GetRandomSkin() {
    std::vector<int> locked;
    for (int skin = FIRST_BOX_SKIN; skin <= LAST_SKIN; ++skin)
        if (UserData::GetSkinStatus(skin) != 1) locked.push_back(skin);
    // Must come before the distribution, as size() - 1 would wrap round on an empty list.
    if (locked.empty()) return -1;
    std::uniform_int_distribution<std::size_t> pick(0, locked.size() - 1);
    return locked[pick(sysRand)];
}

Reward GemBox::GetRandomReward() {
    double r = std::uniform_real_distribution<double>(0.0, 1.0)(sysRand);
    // A draw of 0.25 gives t = 25: the sum passes 10, then 30, and stops at row 1, the 120 gems.
    return _rewards[ProbabilityCalclator::DetermineFromCumulative(_percentances, r * 100)];
}

Reward GemBox::GetCheatReward(RewardType cheatType) const {
    return cheatType == RewardType::GEM ? _rewards[0] : _rewards[4];
}

void GemBox::SetupReward(bool useCheat, RewardType cheatType) {
    int skin = GetRandomSkin();
    Reward prize;
    if (useCheat) {
        prize = GetCheatReward(cheatType);
    } else if (skin == -1) {
        // No locked skin left to give: only gem prizes.
        do {
            // Gem rows hold 90 of the 100 percent, so few redraws are needed.
            prize = GetRandomReward();
        } while (prize.type != RewardType::GEM);
        _reward = prize;
        return;
    } else {
        prize = GetRandomReward();
    }
    _reward = prize;
    if (_reward.type == RewardType::SKIN) _reward.value = std::to_string(skin);
}

Reward GemBox::Open() const {
    engine::Log::Debug(_reward.ToString());
    return _reward.Clone();
}
