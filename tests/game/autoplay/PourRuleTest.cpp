#include <gtest/gtest.h>

#include <functional>

#include "autoplay/PourRule.h"

namespace {

// A two-colour level: red and blue 1:1 towards purple, a glass that needs 100 drops and spills
// from 275.
PourState Level() {
    PourState s;
    s.firstColor = {1, 0, 0, 1};
    s.secondColor = {0, 0, 1, 1};
    s.thirdColorValue = {0, 1, 0, 1};
    s.target = {0.5f, 0, 0.5f, 1};
    s.minVolume = 100;
    s.waterThreshold = 275;
    return s;
}

void Counts(PourState& s, int first, int second, int third = 0) {
    s.first = first;
    s.second = second;
    s.third = third;
    s.waterCount = first + second + third;
}

// Red, blue and green 1:1:1 towards grey, the green one already in the glass or piped in.
void ThreeColours(PourState& s) {
    s.thirdColor = true;
    s.thirdRatio = 1;
    s.target = {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1};
}

}  // namespace

TEST(PourRule, PoursTheShortColourStopsBeforeOverflowAndChecksOnlyWhenSettledAndRight) {
    struct Case {
        const char* name;
        std::function<void(PourState&)> set;
        PourAction expected;
    };
    const Case cases[] = {
        {"an empty glass starts with the colour of the larger ratio", [](PourState& s) { s.secondRatio = 3; },
         PourAction::PourSecond},
        {"the colour ahead of its ratio waits for the other",
         [](PourState& s) {
             s.secondRatio = 3;
             Counts(s, 10, 10);
         },
         PourAction::PourSecond},
        {"the colour behind its ratio is poured",
         [](PourState& s) {
             s.secondRatio = 3;
             Counts(s, 2, 14);
         },
         PourAction::PourFirst},
        {"drops still falling count for the colour they were poured as",
         [](PourState& s) {
             Counts(s, 5, 5);
             s.inFlightFirst = 10;
         },
         PourAction::PourSecond},
        {"the colour being poured may run a little ahead before the buttons switch",
         [](PourState& s) {
             Counts(s, 11, 10);
             s.pouring = PourAction::PourFirst;
         },
         PourAction::PourFirst},
        {"without that it would switch at once", [](PourState& s) { Counts(s, 11, 10); },
         PourAction::PourSecond},
        {"filled in proportion: check", [](PourState& s) { Counts(s, 52, 52); }, PourAction::Check},
        {"filled but drops still falling: wait for them",
         [](PourState& s) {
             Counts(s, 50, 50);
             s.inFlightFirst = s.inFlightSecond = 2;
         },
         PourAction::Wait},
        {"a glass that would spill before its fill line is given up",
         [](PourState& s) {
             Counts(s, 40, 40);
             s.waterThreshold = 92;
         },
         PourAction::GiveUp},
        {"near the spill point with drops falling, wait",
         [](PourState& s) {
             Counts(s, 38, 38);
             s.inFlightFirst = 4;
             s.waterThreshold = 92;
         },
         PourAction::Wait},
        {"a mix off the target is topped up with the colour that brings it closer",
         [](PourState& s) { Counts(s, 80, 30); }, PourAction::PourSecond},
        {"within the margin and no room to top up: check anyway",
         [](PourState& s) {
             Counts(s, 80, 30);
             s.waterThreshold = 124;
         },
         PourAction::Check},
        {"a target the two colours cannot make is given up",
         [](PourState& s) {
             Counts(s, 52, 52);
             s.target = {0, 1, 0, 1};
         },
         PourAction::GiveUp},
        {"a collection glass pours until its line is full",
         [](PourState& s) {
             s.collection = true;
             s.minVolume = 0;
             s.waterThreshold = 0;
             Counts(s, 30, 30);
         },
         PourAction::PourFirst},
        {"and lets each burst land before pouring more",
         [](PourState& s) {
             s.collection = true;
             s.minVolume = 0;
             s.waterThreshold = 0;
             Counts(s, 30, 30);
             s.inFlightSecond = PourRule::COLLECTION_BURST;
         },
         PourAction::Wait},
        {"a full line with the right colour is checked",
         [](PourState& s) {
             s.collection = true;
             s.minVolume = 0;
             s.waterThreshold = 0;
             s.lineFull = true;
             Counts(s, 30, 30);
         },
         PourAction::Check},
        {"a pre-filled third colour makes the glass fill beyond its minimum for its share",
         [](PourState& s) {
             ThreeColours(s);
             Counts(s, 40, 40, 60);
         },
         PourAction::PourFirst},
        {"with a piped third colour short of its share, wait for the pipe",
         [](PourState& s) {
             ThreeColours(s);
             s.thirdArrives = true;
             Counts(s, 50, 50, 10);
         },
         PourAction::Wait},
        {"with no more to come, the same glass is close enough to check",
         [](PourState& s) {
             ThreeColours(s);
             Counts(s, 50, 50, 10);
         },
         PourAction::Check},
    };
    for (const Case& c : cases) {
        PourState s = Level();
        c.set(s);
        EXPECT_EQ(PourRule::Decide(s).action, c.expected) << c.name;
    }
}

TEST(PourRule, TheFillGoalGivesAThirdColourItsShareButStaysBelowTheSpillPoint) {
    PourState s = Level();
    EXPECT_EQ(PourRule::FillGoal(s), 100 + PourRule::EXTRA_DROPS);
    ThreeColours(s);
    s.third = 70;  // 1:1:1 wants three times the third colour
    EXPECT_EQ(PourRule::FillGoal(s), 210);
    s.third = 95;
    EXPECT_EQ(PourRule::FillGoal(s), 275 - PourRule::OVERFLOW_MARGIN);
}
