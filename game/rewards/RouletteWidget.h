#pragma once
// The prize wheel: eight slots of gem amounts, skins and decoys, and a pointer that spins and
// stops inside the slot of a prize drawn before the spin starts.
//
// The pointer's position counts in slots (slot k spans [k, k + 1)); its rotation is
// ARC_OFFSET − ARC_ITEM × position degrees, so a growing position turns it clockwise. The scene's
// pointer and highlight art point down at rotation 0, and slot k's anchor sits at the angle the
// pointer shows at k + 0.5.
//
// SetupReward draws the prize and lays out the wheel; Spin then runs the spin (game time, about
// 4.6 to 5.1 s) and calls back once the pointer has stopped. The widget's items are made from the
// two templates when it first wakes.
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "rewards/Reward.h"

namespace engine {
class UISprite;
}

class RouletteWidget : public engine::Component {
public:
    static constexpr float ARC_ITEM = 45;  // degrees per slot
    static constexpr float HALF_ARC_ITEM = 22.5f;
    static constexpr float ARC_OFFSET = 180;
    static constexpr float SPIN_BEGINING_DURATION = 3;   // seconds at full speed
    static constexpr float SPIN_SLOW_DOWN_DURATION = 2;  // seconds, the longest slow-down
    static constexpr float SPIN_BEGINING_SPEED = 20;     // slots per second
    static constexpr int MAX_POSITION = 8;               // slots per turn
    static constexpr const char* GEM_50 = "50";
    static constexpr const char* GEM_70 = "70";
    static constexpr const char* GEM_100 = "100";
    static constexpr const char* GEM_150 = "150";
    static constexpr const char* GEM_200 = "200";
    static constexpr const char* N_A = "N/A";
    static constexpr const char* SKIN_SPRITE = "glass_{0}_1";

    // ---- set by the scene ----
    bool useShuffle = false;                  // put the eight slot items in random order
    engine::GameObject* pin = nullptr;        // the pointer; its rotation shows position
    engine::GameObject* highlight = nullptr;  // rotated to the slot under the pointer
    engine::UISprite* background = nullptr;   // the wheel; its sprite cycles through bgSpriteNames
    float bgBlinkInterval = 0.5f;             // seconds between background sprites
    std::vector<std::string> bgSpriteNames;
    std::array<engine::GameObject*, MAX_POSITION> itemPos{};  // each slot's anchor
    engine::Prefab templateGem;   // a gem amount: its first label shows the amount
    engine::Prefab templateSkin;  // a skin: carries a SkinWidget

    // The pointer's position in slots; brought back into the first turn every frame.
    float position = 0;

    RouletteWidget();

    // Draws the prize of the coming spin, lays the wheel out for it and picks where in the
    // prize's slot the pointer will stop (clear of its edges). A skin prize gives the first of
    // the wheel's skins; with no locked skin left only gems are drawn. useCheat forces the prize
    // of cheatType (the skin one on a wheel showing skins 15, 20 and 17).
    void SetupReward(bool useCheat, RewardType cheatType);
    // Starts the spin towards the drawn prize and returns that prize; callback runs once, when
    // the pointer has stopped. A spin already running is dropped for the new one.
    Reward Spin(std::function<void()> callback);
    // Up to three locked skins among 10..27 for the wheel: all of them (ascending) when fewer
    // than four, else three in random order. Empty when none is locked.
    std::vector<int> GetRandomSkin();
    // A row of the prize table, drawn by its percentages.
    Reward GetRandomReward();
    // GEM: the 100 gems row; SKIN: the skin row.
    Reward GetCheatReward(RewardType cheatType) const;
    // Places the items for the skins (up to three, from GetRandomSkin) in the eight slots and
    // returns them in slot order. Items left out are hidden.
    std::vector<engine::GameObject*> DistributeItems(const std::vector<int>& skins);
    void ExperimentRewardGem() { SetupReward(true, RewardType::GEM); }
    void ExperimentRewardSkin() { SetupReward(true, RewardType::SKIN); }

    // ---- read by the screen and tests ----
    const Reward& CurrentReward() const { return _reward; }
    // Where the coming spin stops, in slots.
    float Destination() const { return _destination; }
    bool IsSpinning() const { return _spinRoutine != 0; }
    // The items made at wake, null before.
    engine::GameObject* gem50 = nullptr;
    engine::GameObject* gem70 = nullptr;
    engine::GameObject* gem100 = nullptr;
    engine::GameObject* gem150 = nullptr;
    engine::GameObject* gem200 = nullptr;
    engine::GameObject* skin1 = nullptr;
    engine::GameObject* skin2 = nullptr;
    engine::GameObject* skin3 = nullptr;
    engine::GameObject* gem70Alt = nullptr;  // decoys: never the drawn prize
    engine::GameObject* gem100Alt = nullptr;
    engine::GameObject* gem150Alt = nullptr;

    void Awake() override;
    void Update() override;
    // A hidden wheel drops its spin (the callback never runs).
    void OnDisable() override;

private:
    engine::GameObject& MakeItem(const engine::Prefab& prefab, const char* amount);
    engine::GameObject* TargetItem(const Reward& prize) const;
    void ApplyPointer();
    engine::Routine CoSpin(std::function<void()> callback);

    int bgItter = 0;
    float blinkTimer = 0;
    // The slot the highlight was last set to; none yet, so the first frame sets it.
    float lastSnappedPosition = -1;
    std::mt19937 sysRand;  // prizes and candidate order; seeded once, at wake
    std::vector<Reward> _rewards;
    std::vector<double> _percentances;
    Reward _reward;
    float _destination = 0;
    engine::RoutineId _spinRoutine = 0;
};
