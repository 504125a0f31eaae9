// The development overlay on the real "Game" scene: its keys drive the level through the level's
// own touch handling, and its buttons check and retry.
#include <gtest/gtest.h>

#include "art/GameArt.h"
#include "autoplay/DevOverlay.h"
#include "autoplay/SoloLevel.h"
#include "autoplay/TouchTargets.h"
#include "core/GameController.h"
#include "core/ReleaseButton.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "scenes/SceneRegistry.h"
#include "screens/UIController.h"
#include "tests/engine/prefs/TestStore.h"

namespace {

// Builds a whole game world for each test and drives it through injected input and hand-stepped
// frames, so no real time passes and the checks read the level's state between steps.
class DevOverlayOnLevel : public testing::Test {
protected:
    // The game's data and screen statics outlive a test, so they are reset before anything in the
    // world can read them.
    void SetUp() override {
        UserData::ResetForTests();
        UIController::ResetStaticsForTests();
        engine::Device::SetScreenSize(540, 960);
        input = &world.AddSubsystem<engine::Input>();
        world.AddSubsystem<engine::UIEventSystem>();
        world.AddSubsystem<engine::PhysicsWorld>();
        world.AddSubsystem<engine::TweenSystem>(world.Time());
        RegisterGameArt();
        RegisterAllScenes(world);
    }
    // The sprite library and the screen size are static too: they would outlive this fixture's
    // world and reach the next test.
    void TearDown() override {
        engine::SpriteLibrary::Clear();
        engine::Device::SetScreenSize(1080, 1920);
    }

    // Level 0 alone in "Game" with the overlay, past the moment the buttons start taking touches.
    GameController* Start() {
        // The attempt is prepared before the scene loads, so that the level starts from it. The
        // result is null when the scene made no controller, and the test then skips.
        SoloLevel::PrepareFreshAttempt(0, "Game");
        world.LoadSceneNow("Game");
        overlay = &DevOverlay::Create(world, *input);
        Frames(40);
        return GameController::Exists() ? GameController::Instance() : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(1.0 / 60);
    }
    // Runs two frames after the injection, so callers can read the effect of the key as soon as
    // this returns.
    void Key(engine::Key key, bool down) {
        input->InjectKey(key, down);
        Frames(2);
    }

    // Declared before the world, so it is in place for as long as the world lives and is destroyed
    // after it.
    testsupport::ScopedTestStore store;
    engine::World world;
    engine::Input* input = nullptr;
    DevOverlay* overlay = nullptr;
};

}  // namespace

TEST_F(DevOverlayOnLevel, ArrowKeysHoldTheButtonOnTheirSideAndCheckAndRetryReachTheLevel) {
    if (!SceneBuilderFor("Game")) GTEST_SKIP() << "no builder for the scene \"Game\" yet";
    GameController* c = Start();
    if (!c) GTEST_SKIP() << "the scene \"Game\" has no level yet";
    ReleaseButton* buttons[2] = {c->Button[0], c->Button[1]};
    ASSERT_TRUE(buttons[0] && buttons[1]);
    // The index of the button further left on screen, taken from positions so that the order of
    // the Button array does not matter. If it is 1, the Left key must hold Button[1] and the Right
    // key Button[0].
    int left = TouchTargets::CentreOf(*buttons[0])->x < TouchTargets::CentreOf(*buttons[1])->x ? 0 : 1;

    for (engine::Key key : {engine::Key::Left, engine::Key::Right}) {
        ReleaseButton* side = buttons[key == engine::Key::Left ? left : 1 - left];
        ReleaseButton* other = buttons[key == engine::Key::Left ? 1 - left : left];
        Key(key, true);
        EXPECT_TRUE(side->Status());
        EXPECT_FALSE(other->Status());
        // One more second with nothing injected: the hold must last without repeated key events.
        Frames(60);
        EXPECT_TRUE(side->Status()) << "held as long as the key is";
        Key(key, false);
        EXPECT_FALSE(side->Status());
    }
    // Three seconds for falling drops to land and be counted. Without a count above zero here, the
    // zero expected after the retry would prove nothing.
    Frames(180);
    ASSERT_GT(c->Type1Count + c->Type2Count, 0) << "both keys poured";

    // C checks, R starts the attempt again (whatever the check said).
    Key(engine::Key::C, true);
    Key(engine::Key::C, false);
    EXPECT_EQ(c->CheckCount(), 1);
    // The same controller pointer is read after the retry, so this relies on R resetting the level
    // in place and keeping the controller alive.
    Key(engine::Key::R, true);
    Key(engine::Key::R, false);
    EXPECT_EQ(c->CheckCount(), 0);
    EXPECT_EQ(c->Type1Count + c->Type2Count, 0);

    // The card's Check button, tapped: on the empty glass the check warns that it is not filled.
    engine::UIButton* check = nullptr;
    for (engine::UIButton* b : world.FindObjectsOfType<engine::UIButton>())
        if (b->GetGameObject().Name() == "CheckDev") check = b;
    ASSERT_NE(check, nullptr);
    // Asserted before the centre is dereferenced and tapped, so a covered or missing target fails
    // here and not as a tap that does nothing.
    ASSERT_TRUE(TouchTargets::IsTappable(world, *check));
    engine::Vec2 at = *TouchTargets::CentreOf(*check);
    // Both phases carry the same touch id, which makes them one tap, and both are queued before
    // the next frame runs.
    input->InjectTouch(7, engine::TouchPhase::Began, at);
    input->InjectTouch(7, engine::TouchPhase::Ended, at);
    Frames(3);
    // A check that ends in the warning still counts, taking the counter from the 0 left by the
    // retry to 1.
    EXPECT_EQ(c->CheckCount(), 1);
    EXPECT_TRUE(c->ThresholdWarning && c->ThresholdWarning->ActiveSelf());
}
