/*
 * Queues touches, mouse events and key changes between frames and checks what Input shows after
 * each frame. InjectTouch names the finger id itself, while FeedFinger takes a device's id that
 * Input maps to a small one of its own. Queries such as FindTouch and GetKeyDown describe the
 * latest frame, so a check has to follow a call to Frame. When several events for one finger or
 * key would hide each other, Input spreads them over later frames.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Key;
using engine::SwipeGesture;
using engine::TouchPhase;
using engine::Vec2;
using engine::World;

namespace {

struct Fixture {
    World world;
    // Must stay below world, since members are initialised in order of declaration and this one is
    // made by the world.
    Input& input = world.AddSubsystem<Input>();
    void Frame() { world.Frame(1.0 / 60); }
    // The phase of a finger this frame, or nothing when it is not on the screen.
    std::optional<TouchPhase> Phase(int finger) const {
        // A null result means the finger is not on the screen, which becomes an empty optional, so
        // tests can compare phases without testing a pointer first.
        const engine::Touch* t = input.FindTouch(finger);
        return t ? std::optional<TouchPhase>(t->phase) : std::nullopt;
    }
};

}  // namespace

TEST(Input, InjectedTouchesStepThroughTheirPhasesOneFrameAtATime) {
    Fixture f;
    f.input.InjectTouch(3, TouchPhase::Began, {100, 200});
    f.Frame();
    EXPECT_EQ(f.Phase(3), TouchPhase::Began);
    EXPECT_EQ(f.input.TouchCount(), 1);
    f.Frame();
    EXPECT_EQ(f.Phase(3), TouchPhase::Stationary);
    f.input.InjectTouch(3, TouchPhase::Moved, {110, 190});
    f.input.InjectTouch(3, TouchPhase::Moved, {130, 170});  // two moves in one frame add up
    f.Frame();
    EXPECT_EQ(f.Phase(3), TouchPhase::Moved);
    // Measured from the previous frame's position: (130, 170) minus (100, 200) is (30, -30). The
    // start position stays where the finger first came down.
    EXPECT_EQ(f.input.FindTouch(3)->deltaPosition, (Vec2{30, -30}));
    EXPECT_EQ(f.input.FindTouch(3)->startPosition, (Vec2{100, 200}));
    f.input.InjectTouch(3, TouchPhase::Ended, {131, 170});
    f.Frame();
    EXPECT_EQ(f.Phase(3), TouchPhase::Ended);
    EXPECT_EQ(f.input.FindTouch(3)->position, (Vec2{131, 170}));
    // A lifted finger stays visible for the one frame that reports Ended and is gone in the next.
    f.Frame();
    EXPECT_EQ(f.input.TouchCount(), 0);
}

TEST(Input, AQuickTapOrReTapWithinOneFrameIsStillSeenPhaseByPhase) {
    Fixture f;
    f.input.InjectTouch(0, TouchPhase::Began, {10, 10});
    f.input.InjectTouch(0, TouchPhase::Ended, {10, 10});
    f.input.InjectTouch(0, TouchPhase::Began, {50, 50});  // the same finger again
    std::vector<std::optional<TouchPhase>> seen;
    // Three events sent at once take three frames to show. The finger then rests, and the last two
    // frames report Stationary.
    for (int i = 0; i < 5; ++i) {
        f.Frame();
        seen.push_back(f.Phase(0));
    }
    EXPECT_EQ(seen, (std::vector<std::optional<TouchPhase>>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                                           TouchPhase::Stationary, TouchPhase::Stationary}));
    EXPECT_EQ(f.input.FindTouch(0)->position, (Vec2{50, 50}));
}

TEST(Input, TheMouseIsAFingerOnlyWhileNoRealFingerIsDown) {
    using Action = Input::PointerAction;
    Fixture f;
    f.input.FeedFinger(Action::Down, 9001, {1, 1});
    f.input.FeedMouse(Action::Down, {2, 2});  // ignored: a real finger is down
    f.Frame();
    ASSERT_EQ(f.input.TouchCount(), 1);
    // The device's id 9001 does not come through; the finger gets 0, the lowest free id.
    EXPECT_EQ(f.input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(f.input.GetTouch(0).position, (Vec2{1, 1}));

    f.input.FeedFinger(Action::Up, 9001, {1, 1});
    f.input.FeedMouse(Action::Up, {2, 2});  // its press never counted, so neither does this
    // Two frames, because the first still reports the finger as Ended.
    f.Frame();
    f.Frame();
    EXPECT_EQ(f.input.TouchCount(), 0);

    // The mouse takes the lowest free id; a finger arriving meanwhile takes the next.
    f.input.FeedMouse(Action::Down, {5, 5});
    f.input.FeedFinger(Action::Down, 42, {6, 6});
    f.Frame();
    ASSERT_EQ(f.input.TouchCount(), 2);
    EXPECT_EQ(f.input.FindTouch(0)->position, (Vec2{5, 5}));
    EXPECT_EQ(f.input.FindTouch(1)->position, (Vec2{6, 6}));

    // Cancelling everything (focus lost) ends both touches.
    f.input.CancelAll();
    f.Frame();
    EXPECT_EQ(f.Phase(0), TouchPhase::Canceled);
    EXPECT_EQ(f.Phase(1), TouchPhase::Canceled);
}

TEST(Input, KeysAreHeldPressedThisFrameAndReleasedThisFrame) {
    Fixture f;
    f.input.InjectKey(Key::Left, true);
    f.Frame();
    EXPECT_TRUE(f.input.GetKey(Key::Left));
    EXPECT_TRUE(f.input.GetKeyDown(Key::Left));
    f.Frame();
    EXPECT_TRUE(f.input.GetKey(Key::Left));
    EXPECT_FALSE(f.input.GetKeyDown(Key::Left));
    f.input.InjectKey(Key::Left, false);
    f.Frame();
    EXPECT_FALSE(f.input.GetKey(Key::Left));
    EXPECT_TRUE(f.input.GetKeyUp(Key::Left));

    // Pressed and released between two frames: down in one frame, up in the next.
    f.input.InjectKey(Key::Escape, true);
    f.input.InjectKey(Key::Escape, false);
    // The release is held back for a frame; applied together with the press, it would hide the key
    // from code that polls GetKeyDown.
    f.Frame();
    EXPECT_TRUE(f.input.GetKeyDown(Key::Escape));
    f.Frame();
    EXPECT_TRUE(f.input.GetKeyUp(Key::Escape));
    EXPECT_FALSE(f.input.GetKey(Key::Escape));
}

TEST(Input, ASwipeBeginsPastTheThresholdUpdatesWhileMovingAndEndsOnLift) {
    Fixture f;  // 1080 × 1920: the threshold is 0.04 × 1080 ≈ 43 pixels
    std::vector<SwipeGesture> got;
    f.input.Swiped.Add([&](const SwipeGesture& g) { got.push_back(g); });
    f.input.InjectTouch(0, TouchPhase::Began, {500, 900});
    f.Frame();
    // About 30 pixels from the start, below the threshold. The next move lies 120 pixels to the
    // left of the start and begins the swipe.
    f.input.InjectTouch(0, TouchPhase::Moved, {530, 905});  // a wobble, not a swipe
    f.Frame();
    EXPECT_TRUE(got.empty());
    f.input.InjectTouch(0, TouchPhase::Moved, {380, 910});
    f.Frame();
    f.input.InjectTouch(0, TouchPhase::Moved, {300, 920});
    f.Frame();
    f.input.InjectTouch(0, TouchPhase::Ended, {300, 920});
    f.Frame();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].phase, SwipeGesture::Phase::Began);
    EXPECT_EQ(got[1].phase, SwipeGesture::Phase::Updated);
    EXPECT_EQ(got[2].phase, SwipeGesture::Phase::Ended);
    EXPECT_EQ(got[2].startPosition, (Vec2{500, 900}));
    // Counted from where the finger came down, not from where the threshold was passed: (300, 920)
    // minus (500, 900).
    EXPECT_EQ(got[2].Delta(), (Vec2{-200, 20}));
}
