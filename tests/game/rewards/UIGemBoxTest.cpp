/*
 * Checks the gem box: first its prize draw alone, then the whole screen from opening to the return
 * of the screen below. Pushing the screen draws a prize, a tap on the claim button asks for a
 * video, and confirming that request starts a timed sequence that pays the prize and pops the
 * screen. The tests step the world's clock to points between those stages and compare the chest,
 * the user data and the count of restores. The waits are therefore tied to the time constants and
 * must change together with the sequence.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CollectGemEffect.h"
#include "data/UserData.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rewards/Chest.h"
#include "rewards/ChestAnimation.h"
#include "rewards/GemBox.h"
#include "rewards/RouletteSkinAnimation.h"
#include "tests/game/rewards/RewardsTestWorld.h"

using testsupport::RewardsTest;

namespace {

constexpr int LAST_SKIN = 27;
// The open sequence: the chest opens, confetti, then the gems or the skin, then the pop.
constexpr double OPEN_TIME = 2.4;
// The gems are paid after the first two parts, 2.4 + 0.4 + 0.5 = 3.3 seconds after the
// confirmation, and the screen pops at 2.4 + 2.55 = 4.95 seconds.
constexpr double GEMS_TIME = 0.4 + 0.5 + 1.65;
constexpr double SKIN_TIME = 0.4 + 2.6;

// Skins are only ever added to the owned ones here. Calls may follow each other without a fresh
// player as long as each locked set is part of the one before, as {4} is of {4, 11, 25}.
void LockOnly(const std::vector<int>& locked) {
    for (int skin = 2; skin <= LAST_SKIN; ++skin)
        if (std::find(locked.begin(), locked.end(), skin) == locked.end()) UserData::SetSkinStatus(skin);
}

// ---- the box ----

class GemBoxDraw : public RewardsTest {};

// All skins are counted under one key, since the table gives a single percentage for them. The
// fixed numbers of draws are large enough for each prize to show up.
TEST_F(GemBoxDraw, PrizesAreDrawnByTheTablesPercentagesAndSkinsOnlyWhileOneIsLocked) {
    GemBox box;
    constexpr int N = 100000;
    std::map<std::string, double> shares;
    for (int i = 0; i < N; ++i) {
        Reward prize = box.GetRandomReward();
        shares[prize.type == RewardType::SKIN ? "skin" : prize.value] += 100.0 / N;
    }
    const std::map<std::string, double> table{
        {"100", 10}, {"120", 20}, {"150", 50}, {"200", 10}, {"skin", 10}};
    ASSERT_EQ(shares.size(), table.size());
    for (const auto& [prize, percent] : table) EXPECT_NEAR(shares[prize], percent, 0.4) << prize;

    // A skin prize names a locked skin of 10..27, never one of the first page.
    LockOnly({4, 11, 25});
    std::set<std::string> skins;
    for (int i = 0; i < 400; ++i) {
        box.SetupReward(false, RewardType::GEM);
        if (box.CurrentReward().type == RewardType::SKIN) skins.insert(box.CurrentReward().value);
    }
    // About 40 of the 400 draws are skins, enough to meet both candidates. Skin 4 is locked too
    // but must stay out, as it lies below 10.
    EXPECT_EQ(skins, (std::set<std::string>{"11", "25"}));

    // With nothing locked there, only gems.
    LockOnly({4});
    for (int i = 0; i < 400; ++i) {
        box.SetupReward(false, RewardType::GEM);
        ASSERT_EQ(box.CurrentReward().type, RewardType::GEM);
    }
    // -1 stands for no skin to give, so a caller has to check for it before using the number.
    EXPECT_EQ(box.GetRandomSkin(), -1);
}

// ---- the screen ----

class GemBoxScreen : public RewardsTest {
protected:
    // The prize is already drawn when this returns, so tests may read it straight away.
    void Open() {
        controller->PushState(UIState::GemBox);
        world->Frame(FRAME);
    }
    void OpenAndWatch() {
        Open();
        world->RunSeconds(0.3);
        Tap(gemBox->buttonClaim);
        ASSERT_FALSE(VideoRequests().empty());
        Confirm(VideoRequests().back());
    }
    const Reward& Prize() const { return gemBox->Box()->CurrentReward(); }
    // Active children of the effect count only if they carry a sprite, which leaves out children
    // of other kinds.
    int FlyingGems() const {
        int flying = 0;
        for (const auto& child : gemBox->collectGemEffect->GetGameObject().Children())
            if (child->ActiveSelf() && child->GetComponent<engine::UISprite>()) ++flying;
        return flying;
    }
    engine::GameObject& Chest() const { return gemBox->chestEffect->GetGameObject(); }
    // The alpha of the open chest's picture: 0 while the chest looks closed, 1 once it is open.
    float OpenLook() const {
        return Chest().Find("Chest/Body/Open")->GetComponent<engine::UISprite>()->Alpha();
    }
};

// Owning every skin leaves only gem prizes, so the prize value can be read as a number. Seeds are
// tried until each of the four amounts has come up, and each is examined closely once.
TEST_F(GemBoxScreen, TheChestOpensOnlyAfterTheVideoIsConfirmedAndPaysEachAmountWithAFifthOfItsGems) {
    for (int skin = 2; skin <= LAST_SKIN; ++skin) UserData::SetSkinStatus(skin);
    std::map<int, bool> checked;
    std::size_t visits = 0;
    for (unsigned seed = 1; seed < 200 && checked.size() < 4; ++seed, ++visits) {
        // The seed must be set before the screen opens, because opening draws the prize.
        engine::Random::SetSeed(seed);
        int before = UserData::GetTotalGem();
        int restores = covered->restores;
        Open();
        int amount = std::stoi(Prize().value);
        SCOPED_TRACE(amount);
        bool check = !checked.count(amount);
        checked[amount] = true;
        world->RunSeconds(0.3);
        Tap(gemBox->buttonClaim);
        if (check) {
            // Waiting on the video: still closed, nothing paid.
            world->RunSeconds(3);
            EXPECT_TRUE(Chest().ActiveSelf());
            EXPECT_FLOAT_EQ(OpenLook(), 0);
            EXPECT_EQ(UserData::GetTotalGem(), before);
        }
        Confirm(VideoRequests().back());
        // An amount seen before is just played to its end, so that the next visit starts from a
        // closed screen. The visit still counts for the reports at the end.
        if (!check) {
            world->RunSeconds(OPEN_TIME + GEMS_TIME + 0.1);
            continue;
        }
        world->RunSeconds(0.5);
        EXPECT_FLOAT_EQ(OpenLook(), 1);
        EXPECT_FALSE(gemBox->confettiEffect->ActiveSelf());
        // This reaches 2.85 seconds after the confirmation: the gems are in flight but not yet
        // paid.
        world->RunSeconds(OPEN_TIME - 0.5 + 0.45);
        EXPECT_TRUE(gemBox->confettiEffect->ActiveSelf());
        // 100 gems send 20 sprites flying, 120 send 24, 150 send 30 and 200 send 40.
        EXPECT_EQ(FlyingGems(), amount / 5);
        EXPECT_EQ(gemBox->collectGemEffect->gemValueLable->Text(), std::to_string(amount));
        EXPECT_EQ(UserData::GetTotalGem(), before);
        // Now at 3.4 seconds, just past the payment at 3.3 but before the pop. The next wait ends
        // at 5.1, past the pop at 4.95.
        world->RunSeconds(0.55);
        EXPECT_EQ(UserData::GetTotalGem(), before + amount);
        EXPECT_EQ(covered->restores, restores);
        world->RunSeconds(1.7);
        EXPECT_EQ(covered->restores, restores + 1);
        EXPECT_EQ(CounterText(), std::to_string(before + amount));
    }
    EXPECT_EQ(checked.size(), 4u);
    // One report per opening, each after its video.
    EXPECT_EQ(Events(), std::vector<std::string>(visits, "PresentBox_tap"));
}

TEST_F(GemBoxScreen, ASkinPrizeIsALockedLaterSkinRevealedWithoutItsBackgroundAndSelected) {
    LockOnly({6, 19});
    Open();
    // Replaces the prize drawn on opening. Of the two locked skins only 19 is a later one, so the
    // result is certain.
    gemBox->ExperimentRewardSkin();
    ASSERT_EQ(Prize(), Reward(RewardType::SKIN, "19"));
    world->RunSeconds(0.3);
    Tap(gemBox->buttonClaim);
    Confirm(VideoRequests().back());
    // At 2.9 seconds the reveal is still showing, yet the skin must already be owned and selected.
    world->RunSeconds(OPEN_TIME + 0.5);

    EXPECT_EQ(UserData::GetSkinStatus(19), 1);
    EXPECT_EQ(UserData::GetSkinStatus(6), 0);
    EXPECT_EQ(UserData::GetSelectedSkin(), 19);
    RouletteSkinAnimation& reveal = *gemBox->getSkinEffect;
    EXPECT_TRUE(reveal.GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(reveal.skinBackground->ActiveSelf());
    EXPECT_EQ(reveal.skinIconRenderers.front()->SpriteName(), "Skins/glass_19_1");
    EXPECT_EQ(UserData::GetTotalGem(), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"PresentBox_tap"}));

    world->RunSeconds(SKIN_TIME);
    EXPECT_EQ(covered->restores, 1);
}

// Two requests may be open at once, since a second tap before the confirmation asks again. The
// first confirmation settles the visit, and the later one must neither pay nor report again.
TEST_F(GemBoxScreen, OnceTheVideoIsWatchedFurtherTapsAndVideosChangeNothing) {
    Open();
    world->RunSeconds(0.3);
    Tap(gemBox->buttonClaim);
    Tap(gemBox->buttonClaim);
    ASSERT_EQ(VideoRequests().size(), 2u);
    Confirm(VideoRequests()[0]);
    world->RunSeconds(1);
    Confirm(VideoRequests()[1]);
    Tap(gemBox->buttonClaim);
    Tap(gemBox->buttonCancel);
    EXPECT_EQ(VideoRequests().size(), 2u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"PresentBox_tap"}));

    // The prize is left to chance here, so the wait of 7.95 seconds covers both the gem and the
    // skin ending.
    world->RunSeconds(OPEN_TIME + SKIN_TIME + GEMS_TIME);
    EXPECT_EQ(covered->restores, 1);
    EXPECT_EQ(UserData::GetTotalGem(), Prize().type == RewardType::GEM ? std::stoi(Prize().value) : 0);
}

TEST_F(GemBoxScreen, NoThanksComesLateTakesTheChestAwayAndEachVisitDrawsAfresh) {
    std::set<std::string> prizes;
    for (int visit = 0; visit < 12; ++visit) {
        SCOPED_TRACE(visit);
        Open();
        prizes.insert(Prize().ToString());
        EXPECT_TRUE(Chest().ActiveSelf());
        EXPECT_FLOAT_EQ(OpenLook(), 0);
        world->RunSeconds(2.9);
        // The button is held back by its scale: still 0 after 2.9 seconds and full size by 3.5.
        EXPECT_FLOAT_EQ(ScaleOf(gemBox->buttonCancel), 0);
        world->RunSeconds(0.6);
        EXPECT_FLOAT_EQ(ScaleOf(gemBox->buttonCancel), 1);

        Tap(gemBox->buttonCancel);
        world->RunSeconds(0.2);
        // The pop comes between 0.2 and 0.3 seconds after the tap, so the count is checked on both
        // sides of it.
        EXPECT_EQ(covered->restores, visit);
        world->RunSeconds(0.1);
        EXPECT_EQ(covered->restores, visit + 1);
        world->RunSeconds(0.5);
        EXPECT_FALSE(gemBox->gemBoxPanel->ActiveSelf());
        EXPECT_EQ(UserData::GetTotalGem(), 0);
    }
    EXPECT_GT(prizes.size(), 2u);
    // Declining must send no report, as no video was watched.
    EXPECT_TRUE(Events().empty());
}

// The height to width ratio decides: 1920 / 1080 = 1.78 and 2048 / 1536 = 1.33 keep full size,
// while 2160 / 1080 = 2 and 2400 / 1080 = 2.22 give 0.85.
TEST_F(GemBoxScreen, TheChestIsDrawnSmallerOnTallScreens) {
    struct Case {
        int width, height;
        float scale;
    };
    engine::TweenScale* in = Chest().Find("Chest")->GetComponent<engine::TweenScale>();
    for (const Case& c :
         {Case{1080, 1920, 1}, Case{1080, 2160, 0.85f}, Case{1080, 2400, 0.85f}, Case{1536, 2048, 1}}) {
        SCOPED_TRACE(c.height);
        engine::Device::SetScreenSize(c.width, c.height);
        // The tween outlives each visit, so its end size is put back to 1; otherwise the 0.85 of
        // one case could pass for the result of the next.
        in->to = {1, 1, 1};
        Open();
        world->RunSeconds(0.8);
        EXPECT_FLOAT_EQ(ScaleOf(Chest().Find("Chest")), c.scale);
        Tap(gemBox->buttonCancel);
        world->RunSeconds(1);
    }
    // The screen size is set through a static call and isn't tied to this test's world, so it is
    // put back for the tests that follow.
    engine::Device::SetScreenSize(1080, 1920);
}

}  // namespace
