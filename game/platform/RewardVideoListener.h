#pragma once
// A scene's hook for the raw rewarded-video messages of the native service: AdManager raises the
// first listener it finds in the loaded scenes. At most one per object.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class RewardVideoListener : public engine::Component {
public:
    enum class RewardType {
        None = 0,
        Roulette = 1,
        ContinueRoulette = 2,
        SpecialRoulette = 3,
        Gacha = 4,
        ContinueGacha = 5,
        SpecialGacha = 6,
        SkinCylinderTrial = 7,
        SkinCylinderTrial2 = 8,
    };

    // A rewarded video ended; true when it was watched to the end.
    engine::Event<bool> Reward;
    // The service asks the screens to take no input for now.
    engine::Event<> LockUI;
    RewardType TypeReward = RewardType::None;
};
