/*
 * Checks how touches reach UI buttons, how a press ends, and which touches are left to the game
 * world. A test injects a touch phase and runs a frame; the input and UI event systems pass it on,
 * and the hooks on the button's object write what they receive into a shared journal. A second
 * listener counts the touches that the UI did not take. Hit tests are also asked directly, without
 * a frame. Touch positions are given in UI units from the screen's centre, hit tests take pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

using engine::GameObject;
using engine::TouchPhase;
using engine::UIButton;
using engine::Vec2;
using Journal = std::vector<std::string>;

namespace {

// Writes the button hooks it receives.
struct ButtonLog : engine::Component {
    // Keeps only a reference, so the journal has to live longer than this component.
    explicit ButtonLog(Journal& journal) : journal(journal) {}
    void OnPress(bool pressed) override { journal.push_back(pressed ? "press" : "release"); }
    void OnClick() override { journal.push_back("click"); }
    Journal& journal;
};

// A world object that takes the touches the UI leaves, inside a square around the origin.
struct WorldTarget : engine::Component {
    void Update() override {
        // Only the beginning of a touch is counted, so a finger held for several frames still adds
        // one.
        for (const engine::Touch& t : engine::Input::Current()->WorldTouches()) {
            engine::Vec3 p = engine::Input::ScreenToWorld(t.position);
            if (t.phase == TouchPhase::Began && std::abs(p.x) <= 1 && std::abs(p.y) <= 1) ++touches;
        }
    }
    // At 100 pixels per unit the square covers 200 × 200 pixels, as much as a button placed at the
    // middle.
    int touches = 0;
};

// A 1080 × 1920 screen (one pixel per UI unit, UI origin at pixel 540, 960) with a camera showing
// 100 pixels per world unit, a UI root and a world square under the middle of the screen.
struct Fixture {
    Fixture() {
        engine::Device::SetScreenSize(1080, 1920);
        world.AddSubsystem<engine::Input>();
        world.AddSubsystem<engine::UIEventSystem>();
        // The size is half the height shown: 1920 / 2 / 100 = 9.6 units.
        world.CreateObject("Camera").AddComponent<engine::Camera>().SetOrthographicSize(9.6f);
        target = &world.CreateObject("Square").AddComponent<WorldTarget>();
        root = &world.CreateObject("UI");
        root->AddComponent<engine::UIRoot>();
    }
    // A 200 × 200 button at a UI position, on a panel of the given depth.
    UIButton& Button(const char* name, Vec2 at, int panelDepth = 0, int depth = 0) {
        // Each button gets a panel of its own, so tests can set panel depth and widget depth
        // against each other.
        GameObject& panel = world.CreateObject(std::string(name) + " panel", root);
        panel.AddComponent<engine::UIPanel>().SetDepth(panelDepth);
        GameObject& o = world.CreateObject(name, &panel);
        o.SetLocalPosition({at.x, at.y, 0});
        auto& sprite = o.AddComponent<engine::UISprite>();
        sprite.SetSize({200, 200});
        sprite.SetDepth(depth);
        // The log sits on the button's own object, where the press and click hooks arrive.
        o.AddComponent<ButtonLog>(journal);
        return o.AddComponent<UIButton>();
    }
    void Touch(int finger, TouchPhase phase, Vec2 ui) {
        // Moves the UI origin from the screen's centre to pixel coordinates: (10, 10) becomes
        // (550, 970). The frame that follows is what delivers the touch, so the results can be
        // read as soon as this returns.
        input().InjectTouch(finger, phase, {ui.x + 540, ui.y + 960});
        world.Frame(1.0 / 60);
    }
    engine::Input& input() { return *world.GetSubsystem<engine::Input>(); }

    Journal journal;  // outlives the world: a button held at the end still reports its release
    engine::World world;
    WorldTarget* target;
    GameObject* root;
};

}  // namespace

TEST(UIEvents, AButtonTakesTheTouchFromTheWorldBelowButADisabledOneLetsItThrough) {
    Fixture f;
    UIButton& button = f.Button("Check", {0, 0});
    f.Touch(0, TouchPhase::Began, {10, 10});
    EXPECT_TRUE(f.input().FindTouch(0)->overUI);
    EXPECT_TRUE(button.IsPressed());
    f.Touch(0, TouchPhase::Ended, {10, 10});
    EXPECT_EQ(f.journal, (Journal{"press", "release", "click"}));
    // The touch is 0.1 units from the world's origin, well inside the square, so only the button
    // above can have kept it away.
    EXPECT_EQ(f.target->touches, 0);

    f.journal.clear();
    // The disabled button stays visible in the same place but no longer takes part in the hit
    // test.
    button.SetButtonEnabled(false);
    f.Touch(1, TouchPhase::Began, {10, 10});
    f.Touch(1, TouchPhase::Ended, {10, 10});
    EXPECT_TRUE(f.journal.empty());
    EXPECT_EQ(f.target->touches, 1);

    // A bare hit area (a pop-up's backdrop) takes touches too, with nothing to press.
    GameObject& backdrop = f.world.CreateObject("Backdrop", f.root);
    backdrop.AddComponent<engine::UICollider>(Vec2{1080, 1920});
    // Well away from the button, whose half size is 100, so only the backdrop can take it.
    f.Touch(2, TouchPhase::Began, {300, -500});
    EXPECT_TRUE(f.input().FindTouch(2)->overUI);
    // The same point in pixels: 300 + 540 = 840 and -500 + 960 = 460.
    EXPECT_EQ(engine::UIEventSystem::HitTest(f.world, {840, 460}), &backdrop);
}

TEST(UIEvents, EveryWayAPressEndsGivesOneReleaseAndOnlyLiftingInsideClicks) {
    // One way to end a press. The function starts with the button held by finger 0 at its centre
    // and does whatever ends the hold; the expected journal includes the press made before it.
    struct Case {
        const char* name;
        std::function<void(Fixture&, UIButton&)> end;
        Journal expected;
    };
    const Case cases[] = {
        {"lift inside", [](Fixture& f, UIButton&) { f.Touch(0, TouchPhase::Ended, {50, 0}); }, {"press", "release", "click"}},
        {"slide off and lift",
         [](Fixture& f, UIButton& b) {
             // The button reaches 100 units from its centre, so 400 is far outside. The press
             // stays with the button it began on; sliding off changes only its look.
             f.Touch(0, TouchPhase::Moved, {400, 0});
             EXPECT_TRUE(b.IsPressed());  // still held...
             EXPECT_EQ(b.State(), engine::UIButtonState::Normal);  // ...but no longer looks pressed
             f.Touch(0, TouchPhase::Ended, {400, 0});
         },
         {"press", "release"}},
        {"slide off and back", [](Fixture& f, UIButton&) {
             f.Touch(0, TouchPhase::Moved, {400, 0});
             f.Touch(0, TouchPhase::Moved, {0, 0});
             f.Touch(0, TouchPhase::Ended, {0, 0});
         }, {"press", "release", "click"}},
        {"cancelled", [](Fixture& f, UIButton&) { f.Touch(0, TouchPhase::Canceled, {0, 0}); }, {"press", "release"}},
        {"disabled while held", [](Fixture& f, UIButton& b) {
             // The button lets go when it is disabled. The finger then lifts inside it, which must
             // give neither a click nor a second release.
             b.SetButtonEnabled(false);
             f.Touch(0, TouchPhase::Ended, {0, 0});
         }, {"press", "release"}},
        {"hidden while held", [](Fixture& f, UIButton& b) {
             // The release has to arrive although the object that receives the hook is being
             // deactivated.
             b.GetGameObject().SetActive(false);
             f.Touch(0, TouchPhase::Ended, {0, 0});
         }, {"press", "release"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and journal for each case, so that no held finger or entry carries over into
        // the next.
        Fixture f;
        UIButton& button = f.Button("Hold", {0, 0});
        f.Touch(0, TouchPhase::Began, {0, 0});
        EXPECT_EQ(button.State(), engine::UIButtonState::Pressed);
        c.end(f, button);
        // One more frame, in which no late release or click may follow.
        f.world.Frame(1.0 / 60);
        EXPECT_EQ(f.journal, c.expected);
        EXPECT_FALSE(button.IsPressed());
    }
}

TEST(UIEvents, TwoFingersHoldTwoButtonsIndependently) {
    Fixture f;
    UIButton& left = f.Button("Left", {-400, -600});
    UIButton& right = f.Button("Right", {400, -600});
    f.Touch(0, TouchPhase::Began, {-400, -600});
    f.Touch(1, TouchPhase::Began, {400, -600});
    EXPECT_TRUE(left.IsPressed());
    EXPECT_TRUE(right.IsPressed());
    f.Touch(1, TouchPhase::Ended, {400, -600});
    EXPECT_TRUE(left.IsPressed());
    EXPECT_FALSE(right.IsPressed());
    // Both buttons write to the same journal: two presses, then the release and click of the right
    // one. The left finger is still down.
    EXPECT_EQ(f.journal, (Journal{"press", "press", "release", "click"}));
}

TEST(UIEvents, TheTopmostButtonWinsByPanelThenDepthAndItsSquashSpringsBackWhilePaused) {
    Fixture f;
    UIButton& below = f.Button("Below", {0, 0}, /*panelDepth*/ 0, /*depth*/ 100);
    UIButton& above = f.Button("Above", {50, 0}, /*panelDepth*/ 1, /*depth*/ 0);
    f.world.SetTimeScale(0);  // a pop-up over a paused game still answers
    // x = 20 lies in both buttons, one reaching from -100 to 100 and the other from -50 to 150.
    // The panel's depth is compared first, so 1 over 0 wins although the lower button has a widget
    // depth of 100.
    f.Touch(0, TouchPhase::Began, {20, 0});
    EXPECT_TRUE(above.IsPressed());
    EXPECT_FALSE(below.IsPressed());
    // Half a second of real time for the squash to settle; with the time scale at 0 it can only
    // move on unscaled time.
    f.world.RunFrames(30);
    EXPECT_NEAR(above.PressScale(), UIButton::PRESSED_SCALE, 1e-3f);

    f.Touch(0, TouchPhase::Ended, {20, 0});
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        f.world.Frame(1.0 / 60);
        // The overshoot lasts only a few frames, so the peak is kept along the way and the resting
        // value is checked after the loop.
        highest = std::max(highest, above.PressScale());
    }
    EXPECT_GT(highest, 1.0f);  // a little overshoot: it springs
    EXPECT_NEAR(above.PressScale(), 1, 1e-3f);
    EXPECT_EQ(f.journal, (Journal{"press", "release", "click"}));
}

// The roots a touch is tested against follow every change: a root switched off, destroyed, or
// added later.
TEST(UIEvents, HitTestingFollowsRootsAsTheyComeAndGo) {
    Fixture f;
    f.Button("Check", {0, 0});
    // The centre of the screen in pixels, where the button lies.
    const engine::Vec2 middle{540, 960};
    ASSERT_NE(engine::UIEventSystem::HitTest(f.world, middle), nullptr);
    f.root->GetComponent<engine::UIRoot>()->SetEnabled(false);
    // No frame runs between a change and its hit test, so each change has to count at once.
    EXPECT_EQ(engine::UIEventSystem::HitTest(f.world, middle), nullptr) << "root disabled";
    f.root->GetComponent<engine::UIRoot>()->SetEnabled(true);
    // Shows that the root is back in use, so that the miss after Destroy can only come from the
    // destruction.
    ASSERT_NE(engine::UIEventSystem::HitTest(f.world, middle), nullptr);
    f.world.Destroy(f.root);
    EXPECT_EQ(engine::UIEventSystem::HitTest(f.world, middle), nullptr) << "root destroyed";

    GameObject& second = f.world.CreateObject("Second UI");
    second.AddComponent<engine::UIRoot>();
    // Covers the whole screen, so the middle hits it as soon as the new root is known.
    f.world.CreateObject("Backdrop", &second).AddComponent<engine::UICollider>(Vec2{1080, 1920});
    EXPECT_NE(engine::UIEventSystem::HitTest(f.world, middle), nullptr) << "root added";
}
