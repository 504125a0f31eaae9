#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/CollectGemEffect.h"
#include "data/UserData.h"
#include "engine/core/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rewards/RouletteSkinAnimation.h"
#include "rewards/RouletteWidget.h"
#include "tests/game/rewards/RewardsTestWorld.h"

using testsupport::RewardsTest;

namespace {

// The longest a spin can take, and the prize sequences after it, with room for frame rounding.
constexpr double SPIN_TIME = 0.1 + 3 + 2 + 0.1;
constexpr double GEMS_TIME = 0.5 + 0.5 + 1.2 + 0.4;
constexpr double SKIN_TIME = 0.5 + 2.2 + 0.4;

class RouletteScreen : public RewardsTest {
protected:
    // Pushed over the covered screen, as the clear screen does on a roulette level.
    void Open() {
        controller->PushState(UIState::Roulette);
        world->Frame(FRAME);
    }
    // Opened, the prize set up, a video asked for and watched to the end.
    void OpenAndWatch() {
        Open();
        world->RunSeconds(0.3);
        std::size_t asked = VideoRequests().size();
        Tap(roulette->buttonSpin);
        ASSERT_EQ(VideoRequests().size(), asked + 1);
        Confirm(VideoRequests().back());
    }
    RouletteWidget& Wheel() const { return *roulette->rouletteWidget; }
    // Frames until the pointer has stopped.
    void RunUntilStopped() {
        for (int frame = 0; frame < 600 && Wheel().IsSpinning(); ++frame) world->Frame(FRAME);
        ASSERT_FALSE(Wheel().IsSpinning());
    }
    int FlyingGems() const {
        int flying = 0;
        for (const auto& child : roulette->collectGemEffect->GetGameObject().Children())
            if (child->ActiveSelf() && child->GetComponent<engine::UISprite>()) ++flying;
        return flying;
    }
};

TEST_F(RouletteScreen, TheSpinIsPaidForByAVideoAndThePrizeOnlyAfterItsConfirmation) {
    Open();
    EXPECT_TRUE(roulette->roulettePanel->ActiveSelf());
    // Too early: the prize is not drawn yet, so the tap asks for nothing.
    Tap(roulette->buttonSpin);
    EXPECT_TRUE(VideoRequests().empty());

    world->RunSeconds(0.3);
    EXPECT_TRUE(roulette->Active());
    Reward prize = Wheel().CurrentReward();
    Tap(roulette->buttonSpin);
    ASSERT_EQ(VideoRequests().size(), 1u);

    // The video plays; nothing turns and nothing is paid until the service confirms it.
    world->RunSeconds(4);
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_FALSE(roulette->IsClaimedOrCanceled());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(UserData::GetTotalGem(), 0);

    Confirm(VideoRequests().back());
    EXPECT_TRUE(Wheel().IsSpinning());
    EXPECT_TRUE(roulette->IsClaimedOrCanceled());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Roulette_tap"}));
    EXPECT_EQ(roulette->CurrentReward(), prize);

    world->RunSeconds(SPIN_TIME + (prize.type == RewardType::GEM ? GEMS_TIME : SKIN_TIME));
    EXPECT_EQ(covered->restores, 1);
    EXPECT_FALSE(roulette->roulettePanel->ActiveSelf());
    EXPECT_FALSE(roulette->Active());
}

TEST_F(RouletteScreen, OnceTheVideoIsWatchedFurtherTapsAndVideosChangeNothing) {
    Open();
    world->RunSeconds(0.3);
    // Two taps before the first video is back: two requests, both later confirmed.
    Tap(roulette->buttonSpin);
    Tap(roulette->buttonSpin);
    ASSERT_EQ(VideoRequests().size(), 2u);
    Confirm(VideoRequests()[0]);
    world->RunSeconds(1);

    Confirm(VideoRequests()[1]);
    Tap(roulette->buttonSpin);
    Tap(roulette->buttonCancel);
    EXPECT_EQ(VideoRequests().size(), 2u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Roulette_tap"}));

    world->RunSeconds(SPIN_TIME + SKIN_TIME + GEMS_TIME);
    // One spin, one prize, one pop.
    EXPECT_EQ(covered->restores, 1);
    const Reward& prize = roulette->CurrentReward();
    EXPECT_EQ(UserData::GetTotalGem(), prize.type == RewardType::GEM ? std::stoi(prize.value) : 0);
}

TEST_F(RouletteScreen, AVideoThatIsNeverConfirmedLeavesTheScreenWaitingAndNoThanksClosesIt) {
    Open();
    world->RunSeconds(2.9);
    // "No thanks" is not there yet.
    EXPECT_FLOAT_EQ(ScaleOf(roulette->buttonCancel), 0);
    Tap(roulette->buttonSpin);
    world->RunSeconds(10);
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_EQ(UserData::GetTotalGem(), 0);
    EXPECT_EQ(covered->restores, 0);
    EXPECT_FLOAT_EQ(ScaleOf(roulette->buttonCancel), 1);

    // The player may try again, or leave.
    Tap(roulette->buttonSpin);
    EXPECT_EQ(VideoRequests().size(), 2u);
    Tap(roulette->buttonCancel);
    Tap(roulette->buttonCancel);
    world->RunSeconds(0.2);
    EXPECT_EQ(covered->restores, 0);
    world->RunSeconds(0.1);
    EXPECT_EQ(covered->restores, 1);

    // The video that finishes after the refusal is too late.
    Confirm(VideoRequests().back());
    world->RunSeconds(SPIN_TIME);
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_EQ(covered->restores, 1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(RouletteScreen, NoThanksStaysAwayWhenTheVideoWasWatchedInTheFirstThreeSeconds) {
    OpenAndWatch();
    world->RunSeconds(3.5);
    EXPECT_FLOAT_EQ(ScaleOf(roulette->buttonCancel), 0);
    EXPECT_FLOAT_EQ(ScaleOf(roulette->buttonSpin), 0);
}

TEST_F(RouletteScreen, EachGemPrizeFliesItsShareOfGemsAndAddsItsAmount) {
    const std::map<int, int> flying{{50, 10}, {70, 15}, {100, 20}, {150, 30}, {200, 40}};
    std::map<int, bool> checked;
    // Every skin owned, so every draw is a gem prize; tries go on until each amount came up.
    for (int skin = 2; skin <= 27; ++skin) UserData::SetSkinStatus(skin);
    for (unsigned seed = 1; seed < 300 && checked.size() < flying.size(); ++seed) {
        engine::Random::SetSeed(seed);
        int before = UserData::GetTotalGem();
        int restores = covered->restores;
        OpenAndWatch();
        int amount = std::stoi(roulette->CurrentReward().value);
        if (checked.count(amount)) {
            world->RunSeconds(SPIN_TIME + GEMS_TIME);
            continue;
        }
        SCOPED_TRACE(amount);
        checked[amount] = true;
        // The spin, then half a second until the gems burst out.
        RunUntilStopped();
        world->RunSeconds(0.5 + 2 * FRAME);
        EXPECT_EQ(FlyingGems(), flying.at(amount));
        EXPECT_EQ(roulette->collectGemEffect->gemValueLable->Text(), std::to_string(amount));
        EXPECT_EQ(UserData::GetTotalGem(), before);
        world->RunSeconds(0.5);
        EXPECT_EQ(UserData::GetTotalGem(), before + amount);
        world->RunSeconds(1.2 + 0.4 - 0.1);
        EXPECT_EQ(covered->restores, restores);
        world->RunSeconds(0.2);
        // The counter has counted up to the new balance.
        EXPECT_EQ(CounterText(), std::to_string(before + amount));
        EXPECT_EQ(covered->restores, restores + 1);
    }
    EXPECT_EQ(checked.size(), flying.size());
}

TEST_F(RouletteScreen, ASkinPrizeIsRevealedUnlockedAndSelectedWithoutAnyGems) {
    Open();
    world->RunSeconds(0.3);
    roulette->CheatGetSkin();
    Tap(roulette->buttonSpin);
    Confirm(VideoRequests().back());
    world->RunSeconds(SPIN_TIME + 0.6);

    EXPECT_EQ(UserData::GetSkinStatus(15), 1);
    EXPECT_EQ(UserData::GetSelectedSkin(), 15);
    RouletteSkinAnimation& reveal = *roulette->getSkinEffect;
    EXPECT_TRUE(reveal.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(reveal.skinBackground->ActiveSelf());
    EXPECT_EQ(reveal.skinIconRenderers.front()->SpriteName(), "Skins/glass_15_1");
    EXPECT_TRUE(roulette->confettiEffect->ActiveSelf());
    EXPECT_EQ(UserData::GetTotalGem(), 0);
    // Only the spin is reported; a skin from the wheel sends no event of its own.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Roulette_tap"}));

    world->RunSeconds(SKIN_TIME);
    EXPECT_EQ(covered->restores, 1);
    EXPECT_EQ(UserData::GetTotalGem(), 0);
}

TEST_F(RouletteScreen, OpeningAgainStartsAFreshVisit) {
    OpenAndWatch();
    world->RunSeconds(SPIN_TIME + SKIN_TIME + GEMS_TIME);
    ASSERT_EQ(covered->restores, 1);

    Open();
    EXPECT_FALSE(roulette->IsClaimedOrCanceled());
    EXPECT_FALSE(roulette->confettiEffect->ActiveSelf());
    world->RunSeconds(3.5);
    EXPECT_FLOAT_EQ(ScaleOf(roulette->buttonCancel), 1);
    Tap(roulette->buttonSpin);
    EXPECT_EQ(VideoRequests().size(), 2u);
}

}  // namespace
