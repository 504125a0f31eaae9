/*
 * Checks the roulette wheel from the draw of a prize to the pointer coming to rest. A test sets
 * which skins are owned, shows the wheel through its panel, then lets it draw, lay out its items
 * or spin. The draw and the layout are tied together by position: the destination gives a slot,
 * the slot gives the item lying there, and that item must be the one standing for the prize.
 * Ownership lives in the shared user data, so a test that goes through several sets of locked
 * skins starts each from a fresh player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rewards/RouletteWidget.h"
#include "rewards/SkinWidget.h"
#include "tests/game/rewards/RewardsTestWorld.h"

using engine::GameObject;
using testsupport::RewardsTest;

namespace {

// Highest skin number that the helper marks as owned and that the range checks accept as a prize.
constexpr int LAST_SKIN = 27;

class RouletteWheel : public RewardsTest {
protected:
    // The wheel as the screen shows it (it wakes, making its items, when first shown).
    RouletteWidget& Wheel() {
        roulette->roulettePanel->SetActive(true);
        return *roulette->rouletteWidget;
    }

    // Every skin of 2..27 owned except these.
    static void LockOnly(const std::vector<int>& locked) {
        // This only adds owned skins and can't lock one again, so going from one locked set to a
        // different one needs FreshPlayer first. Skin 1 is left out because a fresh player already
        // owns it.
        for (int skin = 2; skin <= LAST_SKIN; ++skin)
            if (std::find(locked.begin(), locked.end(), skin) == locked.end()) UserData::SetSkinStatus(skin);
    }

    // An item without a label gives empty text, so a comparison with an amount fails instead of
    // crashing.
    static std::string LabelOf(const GameObject* item) {
        auto* label = item->GetComponentInChildren<engine::UILabel>(true);
        return label ? label->Text() : "";
    }
    static std::string SkinSpriteOf(const GameObject* item) {
        auto* widget = item->GetComponent<SkinWidget>();
        return widget && widget->skinSprite ? widget->skinSprite->SpriteName() : "";
    }

    // The item the wheel must stop on for a prize.
    static GameObject* PrizeItem(const RouletteWidget& w, const Reward& prize) {
        // A drawn skin is the first of the offered candidates, and the first candidate is shown on
        // skin1, whatever its number.
        if (prize.type == RewardType::SKIN) return w.skin1;
        const std::map<std::string, GameObject*> byValue{
            {"50", w.gem50}, {"70", w.gem70}, {"100", w.gem100}, {"150", w.gem150}, {"200", w.gem200}};
        // Only the main gem items are listed, so a stop on a decoy with the same amount counts as
        // wrong. An amount outside the table makes at() throw, which fails the test.
        return byValue.at(prize.value);
    }

    // The shown item sitting on slot k's anchor.
    static GameObject* ItemInSlot(const RouletteWidget& w, int k) {
        GameObject* found = nullptr;
        // The search goes on after a match so that two items on one anchor are noticed. An empty
        // slot gives null.
        for (GameObject* item : {w.gem50, w.gem70, w.gem100, w.gem150, w.gem200, w.gem70Alt, w.gem100Alt,
                                 w.gem150Alt, w.skin1, w.skin2, w.skin3}) {
            // A hidden item doesn't count, even if it lies on the anchor.
            if (!item->ActiveSelf()) continue;
            // Local positions are compared, so items and anchors must be placed in the same frame
            // of reference.
            engine::Vec3 d = item->LocalPosition() - w.itemPos[static_cast<std::size_t>(k)]->LocalPosition();
            if (d.Length() < 0.01f) {
                EXPECT_EQ(found, nullptr) << "two items in slot " << k;
                found = item;
            }
        }
        return found;
    }
};

// Each draw adds 100 / 200000 = 0.0005 to its prize, so the shares come out directly in percent.
// All skins share one key because the table gives them a single percentage.
TEST_F(RouletteWheel, PrizesAreDrawnByTheTablesPercentages) {
    RouletteWidget& wheel = Wheel();
    constexpr int N = 200000;
    std::map<std::string, double> shares;
    for (int i = 0; i < N; ++i) {
        Reward prize = wheel.GetRandomReward();
        shares[prize.type == RewardType::SKIN ? "skin" : prize.value] += 100.0 / N;
    }
    const std::map<std::string, double> table{{"50", 9.015},   {"70", 20.033}, {"100", 51.085},
                                              {"150", 10.851}, {"200", 5.008}, {"skin", 4.007}};
    // The sizes are compared first because shares[prize] would quietly insert a zero for a prize
    // that was never drawn, and a prize missing from the table would not be looked at by the loop.
    ASSERT_EQ(shares.size(), table.size());
    for (const auto& [prize, percent] : table) EXPECT_NEAR(shares[prize], percent, 0.3) << prize;
}

// Skins 2 to 9 are the first page and don't qualify. Up to three locked skins of 10 to 27 are
// offered complete and ascending, so locking 27, 12 and 20 gives 12, 20, 27. With more than three
// the choice is random, so the second half checks its properties instead of exact lists.
TEST_F(RouletteWheel, TheWheelOffersUpToThreeLockedSkinsOfTheLaterPages) {
    struct Case {
        const char* name;
        std::vector<int> locked;
        std::vector<int> offered;  // exactly, in order; empty with more than three locked
    };
    const Case cases[] = {
        {"all owned", {}, {}},
        {"only first-page skins locked", {2, 5, 9}, {}},
        {"one left", {14}, {14}},
        {"three left, ascending", {27, 12, 20}, {12, 20, 27}},
        {"first-page skins do not count", {3, 8, 11, 19}, {11, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the fresh player undoes the skins owned in the previous case before
        // LockOnly gives out new ones.
        FreshPlayer();
        LockOnly(c.locked);
        EXPECT_EQ(Wheel().GetRandomSkin(), c.offered);
    }

    // With every later skin locked, three different ones in a varying order.
    FreshPlayer();
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 20; ++i) {
        std::vector<int> offered = Wheel().GetRandomSkin();
        ASSERT_EQ(offered.size(), 3u);
        // A set drops duplicates, so a size of three proves that the three offered skins differ.
        EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), 3u);
        for (int skin : offered) EXPECT_TRUE(skin >= 10 && skin <= LAST_SKIN) << skin;
        seen.insert(offered);
    }
    // Whole vectors are compared, so the same three skins in another order also count as a
    // different offer.
    EXPECT_GT(seen.size(), 1u);
}

// The first skin replaces the 150 decoy in slot 3, the second the 70 decoy in slot 7 and the third
// the 100 decoy in slot 4. Skins thus displace decoys, and the five main gem items keep their
// slots in every layout, so each gem prize still has a place to stop.
TEST_F(RouletteWheel, SkinsTakeSlotsThreeSevenAndFourAndDecoysFillTheRest) {
    RouletteWidget& w = Wheel();
    struct Case {
        std::vector<int> skins;
        std::vector<GameObject*> slots;
    };
    const Case cases[] = {
        {{}, {w.gem100, w.gem200, w.gem50, w.gem150Alt, w.gem100Alt, w.gem70, w.gem150, w.gem70Alt}},
        {{21}, {w.gem100, w.gem200, w.gem50, w.skin1, w.gem100Alt, w.gem70, w.gem150, w.gem70Alt}},
        {{21, 13}, {w.gem100, w.gem200, w.gem50, w.skin1, w.gem100Alt, w.gem70, w.gem150, w.skin2}},
        {{21, 13, 26}, {w.gem100, w.gem200, w.gem50, w.skin1, w.skin2, w.gem70, w.gem150, w.skin3}},
        // Back to gems only: the skins of the last layout must not stay on the wheel.
        {{}, {w.gem100, w.gem200, w.gem50, w.gem150Alt, w.gem100Alt, w.gem70, w.gem150, w.gem70Alt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skins.size());
        // The returned list is indexed by slot. It is checked here against the expected layout,
        // and the loop below checks that the items were really moved to the matching anchors.
        EXPECT_EQ(w.DistributeItems(c.skins), c.slots);
        for (int k = 0; k < RouletteWidget::MAX_POSITION; ++k)
            EXPECT_EQ(ItemInSlot(w, k), c.slots[static_cast<std::size_t>(k)]) << "slot " << k;
        GameObject* skinItems[] = {w.skin1, w.skin2, w.skin3};
        for (std::size_t i = 0; i < c.skins.size(); ++i)
            EXPECT_EQ(SkinSpriteOf(skinItems[i]), "glass_" + std::to_string(c.skins[i]) + "_1");
    }
    // Every gem item, decoys included, shows its amount.
    const std::pair<GameObject*, const char*> amounts[] = {
        {w.gem50, "50"},   {w.gem70, "70"},    {w.gem100, "100"},    {w.gem150, "150"},
        {w.gem200, "200"}, {w.gem70Alt, "70"}, {w.gem100Alt, "100"}, {w.gem150Alt, "150"}};
    for (const auto& [item, amount] : amounts) EXPECT_EQ(LabelOf(item), amount);
}

// A destination is the slot number plus a fraction from 0.05 to 0.95, which keeps the pointer off
// the borders. For 200 gems in slot 1 it lies between 1.05 and 1.95.
TEST_F(RouletteWheel, ADrawnPrizeStopsInsideItsOwnSlotNeverOnADecoy) {
    // Prize → slot with the shuffle off; skin prizes give the first candidate, in slot 3.
    const std::map<std::string, int> slotOf{{"100", 0},  {"200", 1}, {"50", 2},
                                            {"skin", 3}, {"70", 5},  {"150", 6}};
    struct Case {
        const char* name;
        std::vector<int> locked;
    };
    for (const Case& c :
         {Case{"no skin left", {}}, Case{"one skin left", {17}}, Case{"many left", {10, 15, 22, 27}}}) {
        SCOPED_TRACE(c.name);
        FreshPlayer();
        LockOnly(c.locked);
        RouletteWidget& w = Wheel();
        std::set<std::string> drawn;
        for (int i = 0; i < 1500; ++i) {
            // With false as the first argument the GEM argument doesn't limit the draw: skins
            // still come up whenever one is locked.
            w.SetupReward(false, RewardType::GEM);
            const Reward& prize = w.CurrentReward();
            std::string key = prize.type == RewardType::SKIN ? "skin" : prize.value;
            drawn.insert(key);
            int slot = slotOf.at(key);
            // The extra 1e-5 allows for float rounding at both ends of the range.
            ASSERT_GE(w.Destination(), slot + 0.05f - 1e-5f) << key;
            ASSERT_LE(w.Destination(), slot + 0.95f + 1e-5f) << key;
            ASSERT_EQ(ItemInSlot(w, slot), PrizeItem(w, prize));
            if (prize.type == RewardType::SKIN) {
                int skin = std::stoi(prize.value);
                EXPECT_TRUE(skin >= 10 && skin <= LAST_SKIN && UserData::GetSkinStatus(skin) == 0) << skin;
                EXPECT_EQ(SkinSpriteOf(w.skin1), "glass_" + prize.value + "_1");
                if (c.locked.size() == 1) {
                    ASSERT_EQ(prize.value, "17");
                }
            }
        }
        // At about 4 percent, 1500 draws give some 60 skins, so a locked skin is practically
        // certain to turn up. With none left, just the five gem amounts remain.
        EXPECT_EQ(drawn.count("skin"), c.locked.empty() ? 0u : 1u);
        EXPECT_EQ(drawn.size(), c.locked.empty() ? 5u : 6u);
    }
}

// The fixed skins are laid out in the order 15, 20, 17, unsorted, and the first is the prize. The
// gem cheat afterwards must also clear the skins away, which puts the 150 decoy back in slot 3.
TEST_F(RouletteWheel, CheatsForceTheHundredGemsOrTheFirstOfThreeFixedSkins) {
    RouletteWidget& w = Wheel();
    w.ExperimentRewardSkin();
    EXPECT_EQ(w.CurrentReward(), Reward(RewardType::SKIN, "15"));
    EXPECT_EQ(ItemInSlot(w, 3), w.skin1);
    EXPECT_EQ(SkinSpriteOf(w.skin1), "glass_15_1");
    EXPECT_EQ(SkinSpriteOf(w.skin2), "glass_20_1");
    EXPECT_EQ(SkinSpriteOf(w.skin3), "glass_17_1");
    w.ExperimentRewardGem();
    EXPECT_EQ(w.CurrentReward(), Reward(RewardType::GEM, "100"));
    EXPECT_EQ(ItemInSlot(w, 0), w.gem100);
    EXPECT_EQ(ItemInSlot(w, 3), w.gem150Alt);
}

TEST_F(RouletteWheel, EverySpinRunsSmoothlyAndStopsExactlyInsideTheDrawnSlot) {
    RouletteWidget& w = Wheel();
    // Shuffled, so the prize can sit in any of the eight slots.
    w.useShuffle = true;
    engine::LogCapture log;
    std::set<int> slotsSeen;
    // Spinning ends as soon as each of the eight slots has been hit; the limit of 80 keeps a slot
    // that is never chosen from looping forever.
    for (int spin = 0; spin < 80 && slotsSeen.size() < 8; ++spin) {
        w.SetupReward(false, RewardType::GEM);
        Reward prize = w.CurrentReward();
        float destination = w.Destination();
        // The whole part of the destination is the slot, so 5.37 means slot 5.
        int slot = static_cast<int>(std::floor(destination));
        ASSERT_EQ(ItemInSlot(w, slot), PrizeItem(w, prize)) << prize.ToString();
        slotsSeen.insert(slot);

        int stops = 0;
        double startedAt = world->Time().time;
        EXPECT_EQ(w.Spin([&] { ++stops; }), prize);
        // The prize and where the pointer stops go to the log.
        ASSERT_GE(log.Lines().size(), 2u);
        const std::string& stop = log.Lines().back().text;
        EXPECT_EQ(log.Lines()[log.Lines().size() - 2].text, prize.ToString());
        ASSERT_EQ(stop.rfind("Destination: ", 0), 0u) << stop;
        // "Destination: " is 13 characters long, so the number starts at index 13.
        EXPECT_FLOAT_EQ(std::stof(stop.substr(13)), destination);
        float last = w.position;
        float fastest = 0;
        // The ten second limit turns a spin that never reports its stop into a failure instead of
        // a hang.
        while (stops == 0 && world->Time().time - startedAt < 10) {
            world->Frame(FRAME);
            // The pointer moves on round the wheel by at most its top speed in a frame: no jumps,
            // the stop included.
            float step = std::fmod(w.position - last + 12.0f, 8.0f) - 4.0f;
            // The step is taken the short way round: from 7.9 to 0.1 it is fmod(-7.8 + 12, 8) - 4
            // = 0.2, not -7.8. The absolute value makes a jump backwards count as well.
            fastest = std::max(fastest, std::fabs(step));
            last = w.position;
        }
        ASSERT_EQ(stops, 1);
        EXPECT_LT(fastest, 23.0f * FRAME) << "slot " << slot;
        double took = world->Time().time - startedAt;
        // A spin may take from 4.6 to 5.1 seconds. The frame allowances are there because the
        // clock moves in whole frames.
        EXPECT_GE(took, 0.1 + 3 + 1.5 - FRAME);
        EXPECT_LE(took, 0.1 + 3 + 2 + 3 * FRAME);

        // Stopped on the destination exactly, the pointer and the highlight on the prize's slot.
        EXPECT_EQ(w.position, destination);
        // One slot is 45 degrees and the pin turns with the exact destination, while the highlight
        // points at the middle of the slot. For destination 2.5 both give 67.5: 180 - 45 * 2.5 and
        // 157.5 - 45 * 2.
        EXPECT_FLOAT_EQ(w.pin->LocalRotation(), 180 - 45 * destination);
        EXPECT_FLOAT_EQ(w.highlight->LocalRotation(), 157.5f - 45 * static_cast<float>(slot));
        // A few more frames show that the callback isn't called a second time and the pointer
        // doesn't drift.
        world->RunFrames(3);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(w.position, destination);
    }
    EXPECT_EQ(slotsSeen.size(), 8u);
}

TEST_F(RouletteWheel, TheWheelsLightsStepThroughTheirSpritesInTurn) {
    RouletteWidget& w = Wheel();
    w.bgBlinkInterval = 0.25f;
    std::vector<std::string> shown{w.background->SpriteName()};
    for (int frame = 0; frame < 55; ++frame) {
        world->Frame(FRAME);
        // A name is added only when it changes, so a sprite held for many frames appears once per
        // step.
        if (w.background->SpriteName() != shown.back()) shown.push_back(w.background->SpriteName());
    }
    // Almost a second at a quarter second per step: three steps, back round to the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"roulette_wheel_0", "roulette_wheel_1", "roulette_wheel_2",
                                               "roulette_wheel_0"}));
}

}  // namespace
