/*
 * Checks the helpers that work out which scales a tween passes through, including an overshoot
 * beyond its end value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/TweenScale.h"
#include "screens/Tweeners.h"

TEST(Tweeners, TheScalesATweenShowsReachItsOvershootOnEitherSide) {
    struct Case {
        float from, to;
        engine::Ease ease;
        float smallest, largest;
    };
    // OutBack overshoots by a tenth of the distance: 0 to 1 peaks at 1.1, while 1.5 to 1 covers
    // 0.5 and dips to 0.95.
    const Case cases[] = {
        {0, 1, engine::Ease::OutBack, 0, 1.1f},         // a pop-in peaks past its end
        {1.5f, 1, engine::Ease::OutBack, 0.95f, 1.5f},  // a pop from larger dips below its end
        {0.2f, 0.8f, engine::Ease::InOutQuad, 0.2f, 0.8f},
    };
    engine::World world;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        auto& tween = world.CreateObject("Pop").AddComponent<engine::TweenScale>();
        // z stays 1 and must not count, or the last case would report 1 instead of 0.8.
        tween.from = {c.from, c.from, 1};
        tween.to = {c.to, c.to, 1};
        tween.method = c.ease;
        std::vector<float> scales = Tweeners::ScalesShown(&tween);
        EXPECT_NEAR(*std::min_element(scales.begin(), scales.end()), c.smallest, 0.002f);
        EXPECT_NEAR(Tweeners::LargestScale(&tween), c.largest, 0.002f);
    }
    EXPECT_EQ(Tweeners::LargestScale(nullptr), 1);
}
