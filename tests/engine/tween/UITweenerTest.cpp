/*
 * Checks the tween components that sit on widgets and are played by hand. A test sets the public
 * fields, calls a play method, lets the fixture's world run frames and reads the object's
 * position, scale, rotation or tint. The enabled flag is the playing state: playing switches the
 * component on, and reaching the end of a single run switches it off before the next play.
 * Direction and progress are kept in the component between calls, so the order of play, stop and
 * reset calls matters.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"

using engine::Color;
using engine::GameObject;
using engine::UITweener;
using engine::Vec3;

namespace {

// A widget tween as a scene sets one up: stopped until a screen plays it.
class WidgetTweens : public TweenFixture {
protected:
    // The component is switched off right after it is added, before a frame can run, since one
    // left enabled plays by itself. The object owns it; callers hold only a reference.
    template <typename T>
    T& Stopped(GameObject& object, float duration = 1) {
        auto& tween = object.AddComponent<T>();
        tween.duration = duration;
        tween.SetEnabled(false);
        return tween;
    }
    GameObject& button = Object("button");
    // Built in the member initializer, so button has to be declared first. From -10 to 6 is 16
    // units in 1 s, or one unit a frame, which makes the expected positions easy to follow.
    engine::TweenPosition& slide = [this]() -> engine::TweenPosition& {
        auto& t = Stopped<engine::TweenPosition>(button);
        t.from = {0, -10};
        t.to = {0, 6};
        return t;
    }();
};

}  // namespace

TEST_F(WidgetTweens, PlayForwardStartsAtFromAndStopsItselfAtTo) {
    int finished = 0;
    slide.onFinished.Add([&] { ++finished; });
    slide.PlayForward();
    EXPECT_TRUE(slide.IsEnabled());
    // The play call shows the start pose itself; the object stood at y = 0 before.
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, -10}));
    Run(0.5);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -2);
    Run(0.5);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, 6}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(slide.IsEnabled());
    // Another second shows that the stopped tween does not report its end again.
    Run(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetTweens, PlayReverseGoesBackFromWhereItIsAndEndsAtFrom) {
    slide.PlayForward();
    Run(0.25);
    slide.PlayReverse();  // turns round mid-way
    // Turning round leaves the pose alone: -10 + 16 * 0.25 = -6. The way back then takes only the
    // 0.25 s already played, not a full second.
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -6);
    Run(0.125);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -8);
    Run(0.125);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, -10}));
    EXPECT_FALSE(slide.IsEnabled());
    EXPECT_EQ(slide.TweenFactor(), 0);
}

TEST_F(WidgetTweens, DelayCountsFromThePlayCall) {
    slide.delay = 0.5f;
    Run(1);  // idle time before play does not count
    slide.PlayForward();
    Run(0.25);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, 0}));  // not even sampled during the delay
    Run(0.25);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, -10}));
    Run(0.5);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -2);
    // Stopping and playing again waits the delay again; turning round while playing does not.
    slide.SetEnabled(false);
    // Switched off first, so this play call waits the 0.5 s again. Of the 0.75 s that follow only
    // 0.25 s is movement: -2 - 4 = -6.
    slide.PlayReverse();
    Run(0.25);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -2);
    Run(0.5);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -6);
    // Still playing, so there is no wait: 0.25 s brings it straight back up to -2.
    slide.PlayForward();
    Run(0.25);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -2);
}

TEST_F(WidgetTweens, ResetToBeginningAndSampleShowPosesWithoutPlaying) {
    slide.Sample(0, false);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, -10}));
    // -10 + 16 * 0.75 = 2.
    slide.Sample(0.75f, false);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, 2);
    EXPECT_EQ(slide.TweenFactor(), 0);  // sampling does not move the tween
    EXPECT_FALSE(slide.IsEnabled());

    slide.PlayForward();
    Run(0.5);
    slide.ResetToBeginning();
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, -10}));
    Run(0.25);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -6);  // still playing, from the beginning

    // The beginning of reverse play is the `to` end; a stopped tween stays stopped.
    slide.SetEnabled(false);
    // Played and stopped at once just to set the direction to reverse, which decides the end that
    // ResetToBeginning goes to.
    slide.PlayReverse();
    slide.SetEnabled(false);
    slide.ResetToBeginning();
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, 6}));
    Run(0.5);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, 6}));
}

TEST_F(WidgetTweens, WidgetTweensIgnoreTheTimeScaleUnlessAskedNotTo) {
    GameObject& panel = Object("panel");
    auto& gameTime = Stopped<engine::TweenScale>(panel);
    gameTime.from = {0, 0, 0};
    gameTime.ignoreTimeScale = false;
    world.SetTimeScale(0);
    slide.PlayForward();
    gameTime.PlayForward();
    Run(0.5);
    // The slide ignores the time scale by default and is half-way; the panel's tween has had no
    // game time and still shows its `from`.
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -2);
    EXPECT_EQ(panel.LocalScale(), (Vec3{0, 0, 0}));
}

TEST_F(WidgetTweens, LoopWrapsAndPingPongTurnsRound) {
    GameObject& icon = Object("icon");
    auto& spin = Stopped<engine::TweenRotation>(icon);
    spin.to = 360;
    spin.style = UITweener::Style::Loop;
    auto& pulse = Stopped<engine::TweenScale>(icon, 0.5f);
    pulse.to = {2, 2, 2};
    pulse.style = UITweener::Style::PingPong;
    int finished = 0;
    spin.onFinished.Add([&] { ++finished; });
    spin.PlayForward();
    pulse.PlayForward();
    Run(1.25);
    // 1.25 rounds of 360 degrees leave a quarter turn, 90.
    EXPECT_FLOAT_EQ(icon.LocalRotation(), 90);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.5f);  // 0.5 s up, 0.5 s down, 0.25 s up again
    Run(0.125);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.75f);
    EXPECT_TRUE(spin.IsEnabled());
    // Looping styles reach no end, so they neither stop nor report one.
    EXPECT_EQ(finished, 0);
}

TEST_F(WidgetTweens, AlphaAndColourTweensDriveTheTintOfTheirObject) {
    GameObject& label = Object("label");
    auto& sprite = label.AddComponent<FakeSprite>();
    sprite.tint = {0.2f, 0.4f, 0.6f, 1};
    auto& fade = Stopped<engine::TweenAlpha>(label);
    fade.from = 0;
    fade.method = engine::Ease::InQuad;
    fade.PlayForward();
    EXPECT_EQ(sprite.tint, (Color{0.2f, 0.4f, 0.6f, 0}));
    Run(0.5);
    // InQuad at half time is 0.5 * 0.5 = 0.25, on a way from 0 to 1.
    EXPECT_FLOAT_EQ(sprite.tint.a, 0.25f);
    // Lets the fade finish and stop, so that it no longer writes to the tint the next tween
    // drives.
    Run(0.5);

    auto& tint = Stopped<engine::TweenColor>(label);
    tint.from = Color::Black();
    tint.to = Color::White().WithAlpha(0);
    tint.animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);  // goes only half-way
    tint.PlayForward();
    Run(1);
    // The curve ends at 0.5, so the colour stops half-way between opaque black and transparent
    // white, and alpha is blended along with the rest.
    EXPECT_EQ(sprite.tint, (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    // Without a tint on the object they show nothing and still finish.
    auto& blind = Stopped<engine::TweenAlpha>(button, 0.25f);
    blind.PlayForward();
    Run(0.25);
    EXPECT_FALSE(blind.IsEnabled());
}

TEST_F(WidgetTweens, AFinishHandlerMayPlayTheTweenAgain) {
    int finished = 0;
    slide.onFinished.Add([] { FAIL() << "replaced below"; });
    // SetOnFinished drops the handler added above, where Add would have kept both.
    slide.SetOnFinished([&] {
        if (++finished == 1) slide.PlayReverse();
    });
    slide.PlayForward();
    Run(1);
    // The handler has started the tween again during its own finish, and the stop that belongs to
    // the finish must not undo that.
    EXPECT_TRUE(slide.IsEnabled());
    Run(0.5);
    EXPECT_FLOAT_EQ(button.LocalPosition().y, -2);
    Run(0.5);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, -10}));
    EXPECT_EQ(finished, 2);
}

TEST_F(WidgetTweens, ToggleHeadsForTheOtherEndAndZeroDurationJumpsThere) {
    slide.Toggle();  // at the start: forward
    Run(1);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, 6}));
    slide.Toggle();  // at the end: back
    Run(1);
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, -10}));

    int finished = 0;
    slide.onFinished.Add([&] { ++finished; });
    slide.duration = 0;
    slide.PlayForward();
    // With no duration the play call itself jumps to the end, reports the finish and stops; no
    // frame is needed between the two calls.
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, 6}));
    slide.PlayReverse();
    EXPECT_EQ(button.LocalPosition(), (Vec3{0, -10}));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(slide.IsEnabled());
}

TEST_F(WidgetTweens, ATweenLeftEnabledInTheScenePlaysFromTheFirstFrame) {
    GameObject& badge = Object("badge");
    world.BeginBuild();
    // The fields are set between BeginBuild and EndBuild, and no play call follows: the component
    // is enabled from the start and that alone makes it play.
    auto& pop = badge.AddComponent<engine::TweenScale>();
    pop.from = {0, 0, 0};
    pop.duration = 0.5f;
    world.EndBuild();
    Run(0.25);
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 0.5f);
    Run(0.25);
    EXPECT_EQ(badge.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(pop.IsEnabled());
}
