/*
 * Checks how UIController moves between screens, using fake screens that write their calls into
 * one shared journal, so the order across screens can be compared. A switch exits the current
 * screen and those covered by it, then enters the new one once the current one is inactive; a push
 * covers the current screen and a pop restores it. Screens are registered before the first frame,
 * because that frame enters the first state. Further tests cover the retry start, the preparation
 * of reward screens and the static skin tier flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameController.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"
#include "screens/UIController.h"
#include "screens/UIGameClear.h"
#include "screens/UIScreen.h"
#include "tests/engine/prefs/TestStore.h"

namespace {

using Journal = std::vector<std::string>;

// A screen that writes every call it gets. With holdOnExit its exit keeps Active until the test
// lets it go, so a test can see what a switch waits for.
class FakeScreen : public UIScreen {
public:
    FakeScreen(UIState state, std::string name, Journal& journal)
        : _state(state), _name(std::move(name)), _journal(journal) {}
    UIState State() const override { return _state; }
    void OnEnter() override {
        _journal.push_back(_name + ".enter");
        _active = true;
    }
    void OnExit() override {
        _journal.push_back(_name + ".exit");
        // The controller polls Active to learn that an exit is over, so leaving it set imitates a
        // closing animation that is still running.
        if (!holdOnExit) _active = false;
    }
    void OnRestore() override {
        _journal.push_back(_name + ".restore");
        _active = true;
    }
    void PrepareToEnter() override { _journal.push_back(_name + ".prepare"); }
    bool holdOnExit = false;

private:
    UIState _state;
    std::string _name;
    // Shared by the fakes and owned by the fixture, where it is destroyed before the world; a
    // screen must not write to it from its destructor.
    Journal& _journal;
};

// A controller in a bare scene with fake screens for Ready, InGame, GameClear, PopUp and Roulette.
class UIControllerTest : public testing::Test {
protected:
    void SetUp() override {
        UserData::ResetForTests();
        // The retry flag and the skin tier flags are static and would otherwise leak from one test
        // into the next.
        UIController::ResetStaticsForTests();
        UserData::SetIsTutorial(false);
        world.AddSubsystem<engine::TweenSystem>(world.Time());
        ui = &world.CreateObject("UIController").AddComponent<UIController>();
        // Registration has to come before the first frame, in which the controller enters Ready.
        ready = &Add(UIState::Ready, "ready");
        inGame = &Add(UIState::InGame, "inGame");
        clear = &Add(UIState::GameClear, "clear");
        popUp = &Add(UIState::PopUp, "popUp");
        roulette = &Add(UIState::Roulette, "roulette");
    }
    void TearDown() override { UIController::ResetStaticsForTests(); }

    FakeScreen& Add(UIState state, const char* name) {
        // The world owns the screen; the fixture and the controller only hold pointers to it.
        auto& screen = world.CreateObject(name).AddComponent<FakeScreen>(state, name, journal);
        ui->RegisterScreen(state, &screen);
        return screen;
    }
    void Frame(int n = 1) { world.RunFrames(n, 1.0 / 60); }
    // The controller starts (first switch to Ready) and the journal starts empty.
    void Started() {
        Frame();
        journal.clear();
    }

    testsupport::ScopedTestStore store;
    engine::World world;
    Journal journal;
    UIController* ui = nullptr;
    FakeScreen *ready = nullptr, *inGame = nullptr, *clear = nullptr, *popUp = nullptr, *roulette = nullptr;
};

TEST_F(UIControllerTest, StartEntersTheReadyScreenInItsFirstFrameAndReportsReady) {
    // Loading doubles as the answer for "none": State() gives it before the start and Peek() when
    // no screen is covered.
    EXPECT_EQ(ui->State(), UIState::Loading);  // no screen is current before the start
    EXPECT_EQ(ui->Peek(), UIState::Loading);
    Frame();
    EXPECT_EQ(journal, Journal({"ready.enter"}));
    EXPECT_EQ(ui->State(), UIState::Ready);
    EXPECT_TRUE(ui->Ready());
}

TEST_F(UIControllerTest,
       ASwitchExitsTheCurrentThenTheCoveredScreensTopDownAndEntersOnlyOnceTheCurrentIsInactive) {
    Started();
    ui->SwitchState(UIState::InGame);
    ui->PushState(UIState::PopUp);
    ui->PushState(UIState::Roulette);
    // Roulette is now current, with PopUp and then InGame covered beneath it.
    Frame();
    journal.clear();

    roulette->holdOnExit = true;
    ui->SwitchState(UIState::GameClear);
    // The exits are called inside SwitchState itself, before another frame runs, from the top of
    // the stack down.
    EXPECT_EQ(journal, Journal({"roulette.exit", "popUp.exit", "inGame.exit"}));
    Frame(30);  // the outgoing screen never clears Active: the new one never enters
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(ui->Peek(), UIState::Loading);  // the covered screens are gone from the stack

    // Ends the held exit; the next frame notices it and enters the waiting screen.
    roulette->SetActive(false);
    Frame();
    EXPECT_EQ(journal.back(), "clear.enter");
    EXPECT_EQ(ui->State(), UIState::GameClear);
}

TEST_F(UIControllerTest, ARepeatedRequestForTheLastStateStartsNoSecondTransition) {
    Started();
    ui->SwitchState(UIState::InGame);
    ui->SwitchState(UIState::InGame);
    Frame(3);
    ui->PushState(UIState::PopUp);
    ui->PushState(UIState::PopUp);
    Frame(3);
    EXPECT_EQ(journal, Journal({"ready.exit", "inGame.enter", "popUp.enter"}));
    // Had the second push counted, PopUp would be covering itself and Peek() would return PopUp.
    EXPECT_EQ(ui->Peek(), UIState::InGame);

    ui->SwitchState(UIState::Ready);  // back to the first screen is a new request, not a repeat
    Frame();
    EXPECT_EQ(journal.back(), "ready.enter");
}

TEST_F(UIControllerTest, APushLeavesTheCoveredScreenAloneAndThePopRestoresItInTheSameFrame) {
    Started();
    ui->SwitchState(UIState::InGame);
    Frame();
    journal.clear();

    ui->PushState(UIState::PopUp);
    // A push calls enter at once and sends the covered screen neither an exit nor any other call.
    EXPECT_EQ(journal, Journal({"popUp.enter"}));
    EXPECT_TRUE(inGame->Active());
    EXPECT_EQ(ui->Peek(), UIState::InGame);
    EXPECT_EQ(ui->State(), UIState::PopUp);

    Frame();
    ui->PopState();
    // The covered screen gets restore rather than enter, so it can return without playing its
    // entrance again.
    EXPECT_EQ(journal, Journal({"popUp.enter", "popUp.exit", "inGame.restore"}));
    EXPECT_EQ(ui->State(), UIState::InGame);
    EXPECT_EQ(ui->Peek(), UIState::Loading);
    // A pop is not filtered, and the restored state counts as the last one asked for.
    ui->PushState(UIState::InGame);
    Frame();
    // An accepted push would have added "inGame.enter" after the restore.
    EXPECT_EQ(journal.back(), "inGame.restore");
}

TEST_F(UIControllerTest, PoppingWithNothingCoveredLogsStackIsEmptyAfterExitingTheCurrentScreen) {
    Started();
    engine::LogCapture log;
    ui->PopState();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Stack is EMPTY"));
    // The current screen is exited before the stack is looked at, so the error does not prevent
    // the exit.
    EXPECT_EQ(journal, Journal({"ready.exit"}));
    EXPECT_EQ(ui->State(), UIState::Ready);  // still the current reference, though it has exited
}

TEST_F(UIControllerTest, ARetryStartGoesStraightIntoPlayAndClearsTheFlagATenthOfASecondLater) {
    StageDataObject record;
    record.FirstColor = {1, 0, 0, 1};
    record.SecondColor = {0, 0, 1, 1};
    record.FinalColor = {0.5f, 0, 0.5f, 1};
    record.BackgroundColor = {1, 1, 1, 1};
    // A retry start also starts the level, so the scene needs a controller with at least the
    // current stage's colours.
    auto& level = world.CreateObject("GameController").AddComponent<GameController>();
    level.Stage = {record};
    // Set before the first frame, because the controller chooses between Ready and InGame when it
    // starts.
    UIController::SetIsRetry(true);

    Frame();
    EXPECT_EQ(journal, Journal({"inGame.enter"}));
    EXPECT_TRUE(level.IsGameStart);
    // The flag survives the starting frame, so other components that start with the scene can
    // still read it.
    EXPECT_TRUE(UIController::IsRetry());
    world.RunSeconds(0.1);
    EXPECT_FALSE(UIController::IsRetry());
}

TEST_F(UIControllerTest, AClearedLevelMakesReadyTheRewardScreenItsClearScreenWillOpen) {
    // SetUp registers no GemBox screen, and the last case needs one to receive its prepare call.
    Add(UIState::GemBox, "gemBox");
    auto& clearScreen = world.CreateObject("UIGameClear").AddComponent<UIGameClear>();
    ui->uiGameClear = &clearScreen;
    Started();
    using Stage = UIGameClear::Stage;
    const std::vector<std::pair<Stage, Journal>> cases{{Stage::Normal, {}},
                                                       {Stage::Bonus, {}},
                                                       {Stage::Roulette, {"roulette.prepare"}},
                                                       {Stage::GemBox, {"gemBox.prepare"}}};
    for (const auto& [stage, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(stage));
        journal.clear();
        clearScreen.SetStageType(stage);
        // Only prepare is expected here: the reward screen is made ready but not entered yet.
        ui->OnGameClear();
        EXPECT_EQ(journal, expected);
    }
}

// A flag is true while its price range still has a locked skin: 2 to 9 for the first, 10 to 18 for
// the second.
TEST(UIControllerSkins, TheTierFlagsFollowTheFirstLockedSkinOfEachPriceRange) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        bool hasSkin1, hasSkin2;
    };
    std::vector<int> tier1{2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> both = tier1;
    for (int skin = 10; skin <= 18; ++skin) both.push_back(skin);
    std::vector<int> allButTwelve = both;
    // Removes the value 12, not the element at index 12, leaving a gap inside the second range.
    std::erase(allButTwelve, 12);
    const Case cases[] = {
        {"fresh player", {}, true, true},
        {"first tier owned, 12 locked", allButTwelve, false, true},
        {"only 9 locked", {2, 3, 4, 5, 6, 7, 8}, true, true},
        {"2..18 owned; the video skins do not count", both, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps owned skins from carrying over; the reset after it makes
        // UserData start afresh on that store.
        testsupport::ScopedTestStore store;
        UserData::ResetForTests();
        for (int skin : c.owned) UserData::SetSkinStatus(skin);
        // The flags are only worked out by this call, so it has to follow the skin changes.
        UIController::CheckGetableSkin();
        EXPECT_EQ(UIController::HasSkin1(), c.hasSkin1);
        EXPECT_EQ(UIController::HasSkin2(), c.hasSkin2);
    }
    // This test has no fixture to clean up the static flags.
    UIController::ResetStaticsForTests();
}

}  // namespace
