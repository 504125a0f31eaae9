/*
 * Pins the easing functions and the keyed animation curve to known numbers. The ease tests sweep a
 * range of curves for exact, clamped ends, then compare single points inside many of them with
 * hand-worked values. The curve test evaluates small curves between, at and beyond their keys, and
 * one with no keys. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Walks the enum by number, so a curve placed after InOutBounce would go unchecked.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(engine::EaseValue(ease, 0), 0.0f);
        EXPECT_EQ(engine::EaseValue(ease, 1), 1.0f);
        EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.0f);  // clamped
        EXPECT_EQ(engine::EaseValue(ease, 1.5f), 1.0f);
        // Close to the ends the curves are continuous (no jump to or from the exact end values).
        EXPECT_NEAR(engine::EaseValue(ease, 1e-6f), 0.0f, 0.01f);
        // The tolerance leaves room for steep ends: a circular ease-in is still about 0.0014 short
        // of 1 here.
        EXPECT_NEAR(engine::EaseValue(ease, 1 - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(Ease, ValuesInsideTheCurveFollowTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In-out curves squeeze the in curve into the first half: InOutBounce at 0.25 is half of
    // InBounce at 0.5, 0.234375 / 2 = 0.1171875. In and out curves mirror each other, so InBounce
    // at 0.5 is 1 - 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.9f, -0.25f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
    // The overshoot is a parameter: none turns out-back into out-cubic, more overshoots further.
    EXPECT_NEAR(engine::EaseValue(Ease::OutBack, 0.5f, 0), 0.875f, 1e-6f);
    // At 0.8 an overshoot of 3 gives 1 - 4 * 0.008 + 3 * 0.04 = 1.088, against about 1.047 by
    // default.
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.8f, 3), engine::EaseValue(Ease::OutBack, 0.8f));
}

TEST(AnimationCurve, HoldsItsEndValuesAndRunsSmoothlyBetweenKeys) {
    auto smooth = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // 3t² - 2t³ at 0.25: 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // smooth-step
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(smooth.Evaluate(2), 1);

    auto line = engine::AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 4);

    // Keys added out of order are sorted; an infinite slope holds the earlier value (a step).
    engine::AnimationCurve steps;
    float inf = std::numeric_limits<float>::infinity();
    steps.AddKey({1, 5, inf, 0});
    steps.AddKey({0, 2, 0, inf});
    // The step falls exactly on the later key: just before time 1 the value is still 2, at 1 it is
    // 5.
    EXPECT_FLOAT_EQ(steps.Evaluate(0.99f), 2);
    EXPECT_FLOAT_EQ(steps.Evaluate(1), 5);

    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0);
}
