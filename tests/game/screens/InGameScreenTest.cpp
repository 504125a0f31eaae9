/*
 * Checks the in-game screen and the screens around it: when the skip and check buttons appear, how
 * the skip pop-up opens and closes, and how a screen's exit delays the next one. Play starts a
 * level in the main scene and returns on the frame the in-game state begins, so the waits in the
 * tests count from there. The game-over test uses the same scene without Play, and the check
 * button is tested alone in a bare world of its own.
 */
#include <gtest/gtest.h>

#include <variant>

#include "core/GameController.h"
#include "engine/tween/TweenPosition.h"
#include "frame/AdjustmentIPX.h"
#include "screens/ButtonSkipWiddget.h"
#include "screens/CheckButton.h"
#include "screens/UIGameClear.h"
#include "screens/UIGameOver.h"
#include "screens/UIInGame.h"
#include "screens/UIPopUp.h"
#include "tests/game/screens/MainSceneFixture.h"

namespace {

using testsupport::MainSceneTest;

class InGameScreenTest : public MainSceneTest {
protected:
    // The main scene switched into play; returns once the in-game screen has entered.
    UIController& Play() {
        UIController& ui = Open();
        // The state changes only after the current screen has made its exit, so it is polled frame
        // by frame.
        ui.SwitchState(UIState::InGame);
        while (ui.State() != UIState::InGame) Frames(1);
        return ui;
    }
    engine::GameObject& Skip(UIController& ui) { return *ui.uiInGame->buttonSkip; }
    // The shake tween is enabled only once the button has arrived, which makes it a sign that the
    // entrance is over.
    bool Shaking(UIController& ui) {
        return Skip(ui).GetComponent<ButtonSkipWiddget>()->tweenerShake->IsEnabled();
    }
};

TEST_F(InGameScreenTest, TheSkipButtonSlidesInThreeSecondsAfterPlayStartsThenDrawsAttention) {
    UIController& ui = Play();
    engine::GameObject& skip = Skip(ui);
    // The resting place before the entrance; an exact match later means that no tween has moved
    // the button.
    const engine::Vec2 waiting = UIPosition(skip);
    Run(2.95);
    EXPECT_EQ(UIPosition(skip), waiting);
    EXPECT_FALSE(Shaking(ui));
    Run(0.1);
    EXPECT_LT(UIPosition(skip).x, waiting.x);  // on its way in
    Run(0.4);
    EXPECT_TRUE(Shaking(ui));
    EXPECT_LT(UIPosition(skip).x, 540);  // on screen
}

TEST_F(InGameScreenTest,
       AClearWithinTheFirstThreeSecondsKeepsTheSkipButtonAwayAndTheClearScreenWaitsForTheExit) {
    UIController& ui = Play();
    engine::GameObject& skip = Skip(ui);
    const engine::Vec2 waiting = UIPosition(skip);
    Run(1.0);
    ui.OnGameClear();
    ui.SwitchState(UIState::GameClear);
    Frames(1);
    EXPECT_EQ(ui.State(), UIState::InGame);  // the controls are still leaving
    Run(0.4);
    EXPECT_EQ(ui.State(), UIState::GameClear);
    EXPECT_FALSE(ui.uiInGame->Active());
    // Runs well past the three-second mark, at about 5.4 s after play began, to show that the
    // clear cancelled the entrance and did not just delay it.
    Run(4.0);
    EXPECT_EQ(UIPosition(skip), waiting);
    EXPECT_FALSE(Shaking(ui));
    EXPECT_EQ(ui.uiInGame->buttonCheck->LocalScale().x, 0);
}

TEST_F(InGameScreenTest, ARetryStartShowsTheCheckButtonWithoutItsEntrance) {
    // Has to be set before Open, which runs the first frame, where the first screen is chosen.
    UIController::SetIsRetry(true);
    UIController& ui = Open();
    EXPECT_EQ(ui.State(), UIState::InGame);
    EXPECT_EQ(ui.uiInGame->buttonCheck->LocalScale().x, 1);
    // A normal start brings it in with its entrance.
    UIController::SetIsRetry(false);
    // Play loads the scene again, so `ui` must not be used from here on; `next` is the new
    // controller.
    UIController& next = Play();
    EXPECT_LT(next.uiInGame->buttonCheck->LocalScale().x, 1);
    Run(0.5);
    EXPECT_EQ(next.uiInGame->buttonCheck->LocalScale().x, 1);
}

TEST_F(InGameScreenTest, TheSkipButtonOpensThePopUpOverPlayAndCancelBringsPlayBack) {
    UIController& ui = Play();
    // Past the three-second delay and the slide, so the skip button can be tapped.
    Run(4);
    Tap(Skip(ui));
    EXPECT_EQ(ui.State(), UIState::PopUp);
    EXPECT_TRUE(MasterController::Instance()->ShowingSkipPopup);  // the release buttons stop at once
    EXPECT_TRUE(ui.uiInGame->Active());

    Tap(Find("Button Cancel"));  // "No thanks" comes in late: not there yet
    EXPECT_EQ(ui.State(), UIState::PopUp);
    Run(2);
    // The touch is injected by hand because the checks must fall between single frames. The point
    // is worked out once, while the button is still showing.
    engine::Input* input = world->GetSubsystem<engine::Input>();
    engine::Vec2 at = ScreenPointOf(Find("Button Cancel"));
    input->InjectTouch(0, engine::TouchPhase::Began, at);
    Frames(1);
    input->InjectTouch(0, engine::TouchPhase::Ended, at);
    Frames(1);  // the tap pops the pop-up...
    EXPECT_EQ(ui.State(), UIState::InGame);
    EXPECT_TRUE(MasterController::Instance()->ShowingSkipPopup);
    Frames(1);  // ...which lets the release buttons go one frame later
    EXPECT_FALSE(MasterController::Instance()->ShowingSkipPopup);
    EXPECT_FALSE(ui.uiPopUp->popUpPanel->ActiveSelf());
}

TEST_F(InGameScreenTest, ACompletedSkipVideoCountsTheLevelAsPassedWithoutGemsAndStartsTheNext) {
    UIController& ui = Play();
    StageDataObject record;
    record.FirstColor = {1, 0, 0, 1};
    record.SecondColor = {0, 0, 1, 1};
    record.FinalColor = {0.5f, 0, 0.5f, 1};
    record.BackgroundColor = {1, 1, 1, 1};
    // A level with a single stage record. Its final colour is the even mix of the first two: red
    // and blue give 0.5, 0, 0.5.
    auto& level = world->CreateObject("GameController").AddComponent<GameController>();
    level.Stage = {record};
    Run(4);
    // Taken before the tap, so that the reload can be recognised afterwards.
    engine::Weak<UIController> before(&ui);
    UIGameClear* clear = ui.uiGameClear;
    Tap(Skip(ui));
    Tap(Find("Button Skip Video"));
    auto calls = service->CallsOf("showAd");
    ASSERT_EQ(calls.size(), 1u);
    PlatformManager::getInstance().AndroidToAppADCallBackSuccess(std::get<std::string>(calls[0].args.at(1)));
    // Read straight after the callback: the frames that follow reload the scene and destroy this
    // screen.
    EXPECT_TRUE(clear->Skipped());
    Frames(2);
    EXPECT_TRUE(Reloaded(before));
    // SetUp starts the player at level 1, so one passed level gives 2. The gem total stays at 0,
    // where an ordinary clear would have paid 40.
    EXPECT_EQ(UserData::LevelCount(), 2);
    EXPECT_EQ(UserData::GetTotalGem(), 0);
}

TEST_F(InGameScreenTest, LeavingTheGameOverScreenWaitsForItsButtonToScaleOut) {
    UIController& ui = Open();
    ui.SwitchState(UIState::GameOver);
    Run(0.5);
    ASSERT_EQ(ui.State(), UIState::GameOver);
    EXPECT_TRUE(ui.uiGameOver->gameOverPanel->ActiveSelf());
    ui.SwitchState(UIState::InGame);
    // The exit ends between 0.75 s and 0.85 s after the request; until then the old state and its
    // panel stay.
    Run(0.75);
    EXPECT_EQ(ui.State(), UIState::GameOver);
    Run(0.1);
    EXPECT_EQ(ui.State(), UIState::InGame);
    EXPECT_FALSE(ui.uiGameOver->gameOverPanel->ActiveSelf());
}

TEST(CheckButtonTest, OnATallPhoneTheTallScreenButtonTakesOverUnlessThisIsIt) {
    struct Case {
        int w, h;
        bool isIPX;
        bool replaced;
    };
    // 1920/1080 is about 1.78 and 2340/1080 about 2.17, so only the last two cases are tall. Of
    // these, the button marked IsIPX is already the tall one and stays.
    const Case cases[] = {{1080, 1920, false, false}, {1080, 2340, false, true}, {1080, 2340, true, false}};
    for (const Case& c : cases) {
        engine::Device::SetScreenSize(c.w, c.h);
        engine::World world;
        // The fields are filled in between BeginBuild and EndBuild, so they are in place when the
        // button makes its choice; no frame has to run before the checks.
        world.BeginBuild();
        engine::GameObject& tall = world.CreateObject("Tall Check");
        // Starts inactive, so finding it active proves that the check button switched it on.
        tall.SetActive(false);
        engine::GameObject& object = world.CreateObject("Check");
        auto& check = object.AddComponent<CheckButton>();
        check.IsIPX = c.isIPX;
        check.Replace = &tall;
        world.EndBuild();
        EXPECT_EQ(tall.ActiveSelf(), c.replaced);
        EXPECT_EQ(object.ActiveSelf(), !c.replaced);
    }
    // The screen size is static and outlives the test, so the usual size is put back.
    engine::Device::SetScreenSize(1080, 1920);
}

}  // namespace
