/*
 * Opens the main scene on a prepared save and checks what the ready screen shows before play:
 * level strip, special badge, skin jar, side buttons and target colour frame. The save goes in
 * first, through SetCycle, UserData or the static retry flag, because Open() builds the screens
 * from it. Frames and Run then move time on, so that starts, tweens and delayed switches can
 * happen. Expected values follow from the levels remaining in a cycle of six, the gem total and
 * the skins owned.
 */
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "screens/ColorFrameWidget.h"
#include "screens/GemsWidget.h"
#include "screens/GetSkinWidget.h"
#include "screens/LevelWidget.h"
#include "screens/ScreenArt.h"
#include "screens/UIGameClear.h"
#include "screens/UIInGame.h"
#include "screens/UIReady.h"
#include "tests/game/screens/MainSceneFixture.h"

namespace {

using testsupport::MainSceneTest;
using ReadyScreenTest = MainSceneTest;

// The entry at index 6 - remaining is the level to play next: with 5 remaining that is index 1,
// "Game_2". On the strip "Game_2" and "Game_4" get the special node, "Game" and "Load" the normal
// one and "Game_3" the bonus one.
const std::vector<std::string> CYCLE{"Game", "Game_2", "Game", "Game_4", "Load", "Game_3"};

// The sprite of each node of the strip, left to right.
std::vector<std::string> NodeSprites(const LevelWidget& strip) {
    std::vector<std::string> names;
    for (const auto& node : strip.nodesPanel->GetGameObject().Children())
        if (!node->IsDestroying()) names.push_back(node->GetComponent<engine::UISprite>()->SpriteName());
    return names;
}

TEST_F(ReadyScreenTest, TheStripShowsThePlayersPlaceInTheCycleAndTellsTheClearScreenItsStageType) {
    struct Case {
        int remaining;
        int levelCount;
        UIGameClear::Stage stage;
        std::vector<std::string> nodes;
    };
    const std::string done = ScreenArt::NODE_DONE, current = ScreenArt::NODE_RING, normal = ScreenArt::NODE,
                      special = ScreenArt::NODE_STAR, bonus = ScreenArt::NODE_GIFT;
    // Nodes before the current one look done whatever their kind was: with 3 remaining, the
    // special node at index 1 has become a done node.
    const Case cases[] = {
        {6, 1, UIGameClear::Stage::Normal, {current, special, normal, special, normal, bonus}},
        {5, 8, UIGameClear::Stage::Roulette, {done, current, normal, special, normal, bonus}},
        {3, 10, UIGameClear::Stage::GemBox, {done, done, done, current, normal, bonus}},
        {2, 11, UIGameClear::Stage::Normal, {done, done, done, done, current, bonus}},
        // The bonus level is current: it takes the plain current-node look.
        {1, 12, UIGameClear::Stage::Bonus, {done, done, done, done, done, current}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("remaining " + std::to_string(c.remaining));
        SetCycle(CYCLE, c.remaining, c.levelCount);
        UIController& ui = Open();
        Frames(1);
        LevelWidget& strip = *ui.levelWidget;
        EXPECT_EQ(ui.State(), UIState::Ready);
        EXPECT_EQ(ui.uiGameClear->StageType(), c.stage);
        EXPECT_EQ(strip.levelLabel->Text(), "LEVEL." + std::to_string(c.levelCount));
        EXPECT_EQ(NodeSprites(strip), c.nodes);
        // The current node shows the level's number and the gauge reaches it.
        int progress = 6 - c.remaining;
        engine::GameObject& currentNode =
            *strip.nodesPanel->GetGameObject().Child(static_cast<std::size_t>(progress));
        EXPECT_EQ(currentNode.GetComponentInChildren<engine::UILabel>()->Text(),
                  std::to_string(c.levelCount));
        // The filler's width is compared with the node's x inside the panel, with half a unit of
        // slack for rounding.
        EXPECT_NEAR(strip.gaugeFiller->Size().x, currentNode.LocalPosition().x, 0.5f);
    }
}

TEST_F(ReadyScreenTest, AOneNodeStripSitsAtHalfWidthAndFillsWhenItsLevelIsDone) {
    LevelWidget& strip = *Open().levelWidget;
    const float w = strip.nodesPanel->Size().x;
    // Arguments are the nodes, the level number 7 and the progress 0; after SetProgress(1) the
    // label therefore reads 7 + 1 = 8.
    strip.SetNodes({LevelWidget::NodeType::NodeBonus}, 7, 0);
    EXPECT_EQ(strip.gaugeFiller->Size().x, std::floor(w / 2));
    // The new node is taken from the back because nodes built by Open() may still precede it; no
    // frame has run since.
    EXPECT_EQ(strip.nodesPanel->GetGameObject().Children().back()->LocalPosition().x, std::floor(w / 2));
    strip.SetProgress(1);
    EXPECT_EQ(strip.gaugeFiller->Size().x, w);
    EXPECT_EQ(strip.levelLabel->Text(), "LEVEL.8");
}

TEST_F(ReadyScreenTest, ASpecialLevelsBadgeFliesToItsPlaceAfterTheStripIsShown) {
    SetCycle(CYCLE, 5, 2);  // "Game_2" is next
    UIController& ui = Open();
    engine::GameObject& badge = ui.specialSprite->GetGameObject();
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_FALSE(ui.BonusSprite->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui.uiGameClear->IsSpecial());
    engine::Vec2 start = UIPosition(badge);
    // The badge has not moved at 1.7 seconds and has landed by 2.1, so the two runs bracket the
    // flight without pinning its exact timing.
    Run(1.7);
    EXPECT_EQ(UIPosition(badge), start);
    Run(0.4);
    EXPECT_EQ(UIPosition(badge), UIPosition(ui.SpecialSpriteStatic->GetGameObject()));
    EXPECT_EQ(badge.LocalScale().x, 1);
}

TEST_F(ReadyScreenTest, ARetryStartOnASpecialLevelShowsTheRestingBadgeAtOnceAndStillPaysTheSpecialReward) {
    SetCycle(CYCLE, 3, 4);  // "Game_4" is next
    UserData::UpdateTotalGem(321);
    // The flag is static and is read while the scene starts, so it has to be set before Open().
    UIController::SetIsRetry(true);
    UIController& ui = Open();
    Frames(2);
    EXPECT_EQ(ui.gemsWidget->gemValue->Text(), "321");  // the counter is right without the ready screen
    EXPECT_EQ(ui.State(), UIState::InGame);
    EXPECT_FALSE(ui.uiReady->Active());
    EXPECT_FALSE(ui.specialSprite->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui.SpecialSpriteStatic->Alpha(), 1);
    EXPECT_TRUE(ui.uiGameClear->IsSpecial());
    EXPECT_EQ(ui.uiGameClear->StageType(), UIGameClear::Stage::GemBox);
}

TEST_F(ReadyScreenTest, TheSkinJarFillsTowardsTheCheapestTierThatStillHasALockedSkin) {
    struct Case {
        const char* name;
        int gems;
        int lastOwned;  // skins 2..lastOwned are owned
        float fill;
    };
    // The fills give the prices: 300 gems at 0.5 mean a first tier of 600, and 900 at 0.75 a
    // second tier of 1200. 700 exceeds 600 and is capped at 1. With no gem skin left the jar shows
    // a fixed 0.66, whatever the total.
    const Case cases[] = {
        {"first tier open", 300, 1, 0.5f},
        {"more than enough: the jar is full and ready", 700, 1, 1.0f},
        {"first tier done, second open", 900, 9, 0.75f},
        {"every gem skin owned", 5000, 18, 0.66f},
    };  // in this order: the skins bought stay bought
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // UpdateTotalGem adds to the total, so the difference is passed: going from 300 to 700
        // adds 400.
        UserData::UpdateTotalGem(c.gems - UserData::GetTotalGem());
        // With lastOwned 1 the loop body does not run and no skin is bought.
        for (int skin = 2; skin <= c.lastOwned; ++skin) UserData::SetSkinStatus(skin);
        UIController& ui = Open();
        EXPECT_NEAR(ui.getSkinWidget->amount, c.fill, 1e-5f);
        EXPECT_EQ(ui.getSkinWidget->readySprite->ActiveSelf(), c.fill == 1.0f);
        EXPECT_EQ(ui.gemsWidget->gemValue->Text(), std::to_string(c.gems));
    }
}

TEST_F(ReadyScreenTest, TheSideButtonsSlideInAndTheSwitchToPlayWaitsForThemToSlideOut) {
    UIController& ui = Open();
    engine::GameObject& cog = *ui.uiReady->buttonSetting;
    // Taken before any time passes, while the cog is still outside; the slide is measured against
    // it.
    engine::Vec2 out = UIPosition(cog);
    Run(0.5);
    engine::Vec2 in = UIPosition(cog);
    EXPECT_GT(in.x, out.x + 200);

    ui.SwitchState(UIState::InGame);
    // The switch waits for the slide out, which ends between 0.2 and 0.3 seconds after the
    // request.
    Run(0.2);
    EXPECT_EQ(ui.State(), UIState::Ready);
    Run(0.1);
    EXPECT_EQ(ui.State(), UIState::InGame);
    EXPECT_LT(UIPosition(cog).x, in.x - 200);
}

TEST_F(ReadyScreenTest, DuringTheTutorialTheReadyScreenStaysHiddenAndDoesNotDelayPlay) {
    UserData::SetIsTutorial(true);
    UIController& ui = Open();
    EXPECT_FALSE(ui.uiReady->Active());
    EXPECT_FALSE(ui.levelWidget->GetGameObject().ActiveSelf());
    ui.SwitchState(UIState::InGame);
    Frames(1);
    EXPECT_EQ(ui.State(), UIState::InGame);
    EXPECT_FALSE(ui.uiInGame->Active());  // nor does the in-game screen animate in the tutorial
}

TEST_F(ReadyScreenTest, TheTargetColourFrameShowsTheColourCodeAndName) {
    UIController& ui = Open();
    // The alpha of 0.3 must not reach the code, which has two digits each for red, green and blue
    // only.
    ui.InitTargetColor({1, 0, 0, 0.3f}, "Red");
    EXPECT_EQ(ui.colorFrameWidget->colorCodeLabel->Text(), "#FF0000");
    EXPECT_EQ(ui.colorFrameWidget->colorNameLabel->Text(), "Red");
    ui.InitTargetColor({1, 1, 1, 1}, "White");
    EXPECT_EQ(ui.colorFrameWidget->colorCodeLabel->Text(), "#FFFFFF");
}

}  // namespace
