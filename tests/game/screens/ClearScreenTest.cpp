/*
 * Plays the end of a level in the real main scene and checks what the clear screen pays, offers
 * and opens. A test sets the gem total, switches to the clear screen (mostly through EnterClear),
 * taps buttons and lets simulated time run, then reads the stored gems, the screen state or the
 * active scene. An advert succeeds only when a test calls ConfirmLastAd. The start of the next
 * level shows as a reload of the main scene, which destroys the controller that EnterClear
 * recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"
#include "screens/GemsWidget.h"
#include "screens/UIGameClear.h"
#include "screens/UIScreen.h"
#include "tests/game/screens/MainSceneFixture.h"

namespace {

using testsupport::MainSceneTest;

// The roulette (or gem box) as the clear screen sees it: a screen pushed over it that the test closes.
class PushedScreen : public UIScreen {
public:
    explicit PushedScreen(UIState state) : _state(state) {}
    UIState State() const override { return _state; }
    int entered = 0;
    void OnEnter() override {
        ++entered;
        UIScreen::OnEnter();
    }

private:
    UIState _state;
};

class ClearScreenTest : public MainSceneTest {
protected:
    // The main scene with the clear screen entered for a level of that kind, its buttons in.
    UIGameClear& EnterClear(UIGameClear::Stage stage, bool special = false) {
        // Open loads the main scene afresh, so a table-driven test can call this once per case.
        // The stage and the special flag go in before the switch, so the screen finds them when it
        // enters.
        UIController& ui = Open();
        controller = &ui;
        ui.uiGameClear->SetStageType(stage);
        ui.uiGameClear->SetIsSpecial(special);
        ui.SwitchState(UIState::GameClear);
        Run(1.2);  // the ready screen's exit, then the clear screen's buttons come in
        return *ui.uiGameClear;
    }
    // UpdateTotalGem takes a change, not a total: with 140 gems held, SetGems(100) passes -40.
    void SetGems(int gems) { UserData::UpdateTotalGem(gems - UserData::GetTotalGem()); }
    static float ScaleOf(const engine::GameObject& object) { return object.LocalScale().x; }
    // Confirms the last rewarded video or interstitial the service was asked for.
    void ConfirmLastAd() {
        // The second argument of the recorded request is what the success callback gets back. If
        // no advert was requested, the ASSERT leaves only this helper; the calling test is marked
        // failed but goes on.
        auto calls = service->CallsOf("showAd");
        ASSERT_FALSE(calls.empty());
        PlatformManager::getInstance().AndroidToAppADCallBackSuccess(
            std::get<std::string>(calls.back().args.at(1)));
    }

    // Weak, because the controller dies with its scene: Reloaded needs to see that the old one is
    // gone while a new one exists.
    engine::Weak<UIController> controller;
};

TEST_F(ClearScreenTest, EachKindOfClearPaysItsGemsOnceAndThenTheNextLevelBegins) {
    struct Case {
        const char* name;
        UIGameClear::Stage stage;
        bool special;
        const char* button;
        bool video;
        int paid;
    };
    const Case cases[] = {
        {"normal level", UIGameClear::Stage::Normal, false, "Button Next", false, 40},
        {"special level", UIGameClear::Stage::Normal, true, "Button Next", false, 50},
        {"bonus level, plain claim", UIGameClear::Stage::Bonus, false, "Button Bonus", false, 80},
        {"bonus level, five times after a video", UIGameClear::Stage::Bonus, false, "Button Bonus Video",
         true, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the total back to 100 whatever the previous case paid, so the video case has to end
        // on 100 + 400 = 500.
        SetGems(100);
        UIGameClear& clear = EnterClear(c.stage, c.special);
        // The label shows the reward before a button is chosen, so both bonus cases read 80, even
        // the one that goes on to pay 400.
        EXPECT_EQ(clear.labelGemInfo->Text(),
                  std::to_string(c.stage == UIGameClear::Stage::Bonus ? 80 : c.paid));
        Tap(Find(c.button));
        Tap(Find(c.button));  // a second tap is ignored (or asks for nothing more than the first)
        if (c.video) {
            Run(1.0);
            EXPECT_EQ(UserData::GetTotalGem(), 100);  // nothing is paid before the video is confirmed
            ConfirmLastAd();
        }
        Run(3.0);
        EXPECT_EQ(UserData::GetTotalGem(), 100 + c.paid);
        EXPECT_TRUE(Reloaded(controller));
    }
}

TEST_F(ClearScreenTest, TheBonusClearOffersTheVideoAtFiveTimesTheReward) {
    UIGameClear& clear = EnterClear(UIGameClear::Stage::Bonus);
    EXPECT_EQ(clear.labelGemBonusVideo->Text(), "400");
    EXPECT_EQ(clear.labelGemBonus->Text(), "80");
    // A bonus clear has its own two buttons, so the ordinary Next button has to be off.
    EXPECT_FALSE(clear.buttonNext->ActiveSelf());
    EXPECT_GE(ScaleOf(*clear.buttonBonusVideo), 1.0f);  // in, and pulsing a little above full size
    EXPECT_LE(ScaleOf(*clear.buttonBonusVideo), 1.06f);
    EXPECT_GT(ScaleOf(*clear.buttonBonus), 0.99f);
}

TEST_F(ClearScreenTest, AnUnconfirmedVideoPaysNothingAndLeavesTheBonusButtonsLive) {
    SetGems(0);
    EnterClear(UIGameClear::Stage::Bonus);
    Tap(Find("Button Bonus Video"));
    // Five seconds pass with the advert unanswered; the plain claim must still work afterwards and
    // pay its 80.
    Run(5);
    EXPECT_EQ(UserData::GetTotalGem(), 0);
    EXPECT_FALSE(Reloaded(controller));
    Tap(Find("Button Bonus"));
    Run(3);
    EXPECT_EQ(UserData::GetTotalGem(), 80);
}

TEST_F(ClearScreenTest, ASkinIsOfferedWhenThisClearMakesATierAffordable) {
    struct Case {
        const char* name;
        bool offeredBefore;
        int gems;       // before the clear pays its 40
        int lastOwned;  // skins 2..lastOwned are owned
        bool offer;
    };
    // The total is compared before and after the 40 gems. Once an offer has been made, only a
    // clear that crosses a price brings another: 580 to 620 crosses the first, 610 to 650 starts
    // above it. Without an earlier offer, being above the price is enough, so the same 610 does
    // bring one.
    const Case cases[] = {
        {"first clear of the run, above the price", false, 610, 1, true},
        {"first clear of the run, still short", false, 100, 1, false},
        {"after an offer, already above the price", true, 610, 1, false},
        {"after an offer, crossing the price", true, 580, 1, true},
        {"after an offer, crossing the second price", true, 1180, 9, true},
        {"after an offer, second price already passed", true, 1220, 9, false},
        {"first clear of the run, second tier only", false, 1190, 9, true},
        {"every gem skin owned", false, 5000, 18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store, so skins owned in one case do not leak into the next. The
        // tutorial, migration and level cycle values from SetUp then have to be written again.
        testsupport::ScopedTestStore fresh;
        UserData::ResetForTests();
        UserData::SetIsTutorial(false);
        engine::Prefs().SetInt(MasterController::MERGE_DATA_THS_KEY, 1);
        SetCycle({"Game", "Game_2", "Game", "Game_4", "Game", "Game_3"}, 6, 1);
        // Set in both directions, because a case that ends in an offer leaves this static flag
        // true for the next.
        UIController::SetIsShowGetSkinOnce(c.offeredBefore);
        SetGems(c.gems);
        // With lastOwned at 1 the loop does not run and no skin is marked; with 9 it marks skins 2
        // to 9.
        for (int skin = 2; skin <= c.lastOwned; ++skin) UserData::SetSkinStatus(skin);

        EnterClear(UIGameClear::Stage::Normal);
        Tap(Find("Button Next"));
        Run(3.0);
        EXPECT_EQ(UserData::GetTotalGem(), c.gems + 40);
        // An offer holds the player on the clear screen; without one the next level loads at once.
        EXPECT_EQ(Reloaded(controller), !c.offer);
        if (c.offer) {
            EXPECT_TRUE(UIController::IsShowGetSkinOnce());
            EXPECT_GT(ScaleOf(Find("Button Take Skin")), 0.5f);
        }
    }
}

TEST_F(ClearScreenTest, RefusingTheOfferComesLateThenLeavesThroughAnInterstitial) {
    SetGems(600);
    EnterClear(UIGameClear::Stage::Normal);
    engine::GameObject& take = Find("Button Take Skin");
    engine::GameObject& refuse = Find("Button No Thanks");
    Tap(Find("Button Next"));
    double waited = 0;
    // Steps one frame at a time so that the delay below is counted from the frame the take button
    // first shows. The limit of five seconds turns a missing offer into a failed ASSERT instead of
    // an endless loop.
    while (ScaleOf(take) == 0 && waited < 5) {
        Frames(1);
        waited += FRAME;
    }
    ASSERT_GT(ScaleOf(take), 0);
    // The refuse button is still at zero scale 3.4 s after the take button appears and has begun
    // to grow by 3.6 s.
    Run(3.4);
    EXPECT_EQ(ScaleOf(refuse), 0);
    Run(0.2);
    EXPECT_GT(ScaleOf(refuse), 0);

    Run(0.5);
    // Opened just before the tap, so the message found can only come from refusing.
    engine::LogCapture log;
    Tap(refuse);
    EXPECT_TRUE(log.Contains("Interstitial is Finished No Thanks"));  // skipped at this play count
    Run(1.2);
    EXPECT_TRUE(Reloaded(controller));
    EXPECT_EQ(world->ActiveSceneName(), "UIMain");
}

TEST_F(ClearScreenTest, TakingTheOfferKeepsASnapshotAndOpensTheSkinScene) {
    // 590 + 40 = 630 is enough for the offer, as this is the first clear of the run.
    SetGems(590);
    UIGameClear& clear = EnterClear(UIGameClear::Stage::Normal);
    clear.SetTargetColor({0.2f, 0.4f, 0.6f, 1}, "Sea");
    Tap(Find("Button Next"));
    Run(3.5);
    Tap(Find("Button Take Skin"));
    Run(1.2);
    EXPECT_EQ(world->ActiveSceneName(), "Skin");
    // The snapshot is read through a static because the main scene, and `clear` with it, is gone
    // once the skin scene is active.
    ASSERT_TRUE(UIController::GameClearState().has_value());
    EXPECT_EQ(UIController::GameClearState()->colorName, "Sea");
    EXPECT_TRUE(UIController::GameClearState()->isClaimed);
    EXPECT_TRUE(service->CallsOf("showAd").empty());  // no advert on the way to the skins
}

TEST_F(ClearScreenTest, OnARouletteLevelTheRewardComesInOnlyAfterTheRouletteClosesAndIsPaidOnTop) {
    SetGems(0);
    UIController& ui = Open();
    auto& roulette = world->CreateObject("Roulette").AddComponent<PushedScreen>(UIState::Roulette);
    ui.RegisterScreen(UIState::Roulette, &roulette);
    ui.uiGameClear->SetStageType(UIGameClear::Stage::Roulette);
    ui.SwitchState(UIState::GameClear);
    Run(2.0);
    EXPECT_EQ(roulette.entered, 1);
    EXPECT_EQ(ui.State(), UIState::Roulette);
    // The reward button stays at zero scale for as long as the roulette lies on top.
    EXPECT_EQ(ScaleOf(*ui.uiGameClear->buttonNext), 0);

    UserData::UpdateTotalGem(100);  // the roulette's prize
    ui.PopState();
    Run(0.6);
    EXPECT_EQ(ui.State(), UIState::GameClear);
    EXPECT_GT(ScaleOf(*ui.uiGameClear->buttonNext), 0.99f);
    Tap(*ui.uiGameClear->buttonNext);
    Run(3);
    // 100 from the roulette plus the clear's own 40.
    EXPECT_EQ(UserData::GetTotalGem(), 140);
}

TEST_F(ClearScreenTest, TheMainSceneOpensItsOwnRouletteAndGemBoxOverTheClearScreen) {
    for (auto [stage, pushed] : {std::pair{UIGameClear::Stage::Roulette, UIState::Roulette},
                                 std::pair{UIGameClear::Stage::GemBox, UIState::GemBox}}) {
        EnterClear(stage);
        EXPECT_EQ(controller->State(), pushed);
        // The clear screen stays on the stack under the pushed one, which is what lets a pop
        // return to it.
        EXPECT_EQ(controller->Peek(), UIState::GameClear);
        EXPECT_EQ(ScaleOf(*controller->uiGameClear->buttonNext), 0);
    }
}

TEST_F(ClearScreenTest, TheGemCounterCountsWithTruncatedStepsAndEndsExactlyOnTheTotal) {
    UIController& ui = Open();
    GemsWidget& counter = *ui.gemsWidget;
    counter.SetGem(100);
    counter.SetGemAnimated(140, 1.5f);
    std::vector<int> shown;
    // The count takes 1.5 s, or 90 frames, so 100 frames also cover ten after its end. Entry i is
    // read after i + 1 frames: shown[45] is at 46/90 of 40 gems, or 20.4, cut to 20.
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        shown.push_back(std::stoi(counter.gemValue->Text()));
    }
    EXPECT_EQ(shown[0], 100);   // 1/60 s of 1.5 s is 0.44 gem
    EXPECT_EQ(shown[45], 120);  // just past half way: 20.4 gems
    EXPECT_EQ(shown.back(), 140);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 140);

    // The count starts from the number in the label, so text that is no number has to log an error
    // and stay untouched.
    counter.gemValue->SetText("lots");
    engine::LogCapture log;
    counter.SetGemAnimated(200, 1);
    Frames(5);
    EXPECT_EQ(counter.gemValue->Text(), "lots");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GemsWidget: cannot parse \"lots\" as a number"));
}

}  // namespace
