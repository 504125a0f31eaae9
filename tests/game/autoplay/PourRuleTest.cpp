/*
 * Tests the automatic player's decision as a pure question: given a snapshot of the glass, what
 * should be done next. Level builds the fixed part of the snapshot, the colours, ratios, target
 * and limits, and each test fills in the drop counts before asking PourRule. No world, physics or
 * frames are involved, so a failing row points at the rule itself.
 */
#include <gtest/gtest.h>

#include "autoplay/PourRule.h"

namespace {

// The levels the rule is asked about: red and blue 1:1 (or 1:3) towards their mix; a target those two
// cannot make; red, blue and green 1:1:1 with the green already in the glass or piped in; and a
// picture glass whose line is not full yet, or full.
enum class Kind { OneToOne, OneToThree, GreenTarget, ThirdInGlass, ThirdPiped, Collection, CollectionFull };

// A glass that needs 100 drops and spills from `spillsFrom` (275 unless a case says otherwise).
PourState Level(Kind kind, int spillsFrom) {
    // Starts as the 1:1 red and blue level; the cases below change just what differs. Drop counts
    // and the current action are left for the caller to set.
    PourState s;
    s.firstColor = {1, 0, 0, 1};
    s.secondColor = {0, 0, 1, 1};
    s.thirdColorValue = {0, 1, 0, 1};
    s.target = {0.5f, 0, 0.5f, 1};
    s.minVolume = 100;
    s.waterThreshold = spillsFrom;
    switch (kind) {
        case Kind::OneToOne:
            break;
        case Kind::OneToThree:
            s.secondRatio = 3;
            // One part red to three parts blue is a quarter red and three quarters blue, and the
            // target must agree with the ratio or no pour could reach it.
            s.target = {0.25f, 0, 0.75f, 1};
            break;
        case Kind::GreenTarget:
            s.target = {0, 1, 0, 1};
            break;
        case Kind::ThirdInGlass:
        case Kind::ThirdPiped:
            s.thirdColor = true;
            // The two third-colour kinds differ in this flag alone: whether more of that colour is
            // still to come. It turns the same 50, 50, 10 glass from a wait into a check.
            s.thirdArrives = kind == Kind::ThirdPiped;
            s.thirdRatio = 1;
            s.target = {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1};
            break;
        case Kind::Collection:
        case Kind::CollectionFull:
            s.collection = true;
            s.lineFull = kind == Kind::CollectionFull;
            // A picture glass is judged by its line and not by a drop count, so both limits are
            // zero and spillsFrom has no effect for these kinds.
            s.minVolume = 0;
            s.waterThreshold = 0;
            break;
    }
    return s;
}

}  // namespace

TEST(PourRule, PoursTheShortColourStopsBeforeOverflowAndChecksOnlyWhenSettledAndRight) {
    using A = PourAction;
    // One snapshot and the answer it must get. In the row with 40, 40 and 60 drops, the third
    // colour needs 3 × 60 = 180 drops in the glass to be one third of it; there are 140, so
    // pouring goes on although the minimum of 100 is passed.
    struct Case {
        Kind kind;
        int first, second, third;  // joined the mix
        int inFirst, inSecond;     // poured, still falling
        // Decides between topping up and settling. With 80 red and 30 blue the mix is about 0.73
        // red against a target of 0.5: a spill point of 275 leaves room for more blue, while 124
        // is too close to the 110 drops held, so the glass is checked as it is.
        int spillsFrom;
        // Part of the input, because the rule avoids switching back and forth: at 11 to 10 it
        // keeps pouring the first colour if that is under way, but picks the second from a
        // standstill.
        A pouring;  // what the player is doing
        A expected;
        const char* why;
    };
    // clang-format off
    const Case cases[] = {
        {Kind::OneToThree,      0,  0,  0,  0, 0, 275, A::Wait,     A::PourSecond, "an empty glass starts with the colour of the larger ratio"},
        {Kind::OneToThree,     10, 10,  0,  0, 0, 275, A::Wait,     A::PourSecond, "the colour ahead of its ratio waits for the other"},
        {Kind::OneToThree,      2, 14,  0,  0, 0, 275, A::Wait,     A::PourFirst,  "the colour behind its ratio is poured"},
        {Kind::OneToOne,        5,  5,  0, 10, 0, 275, A::Wait,     A::PourSecond, "falling drops count for the colour they were poured as"},
        {Kind::OneToOne,       11, 10,  0,  0, 0, 275, A::PourFirst, A::PourFirst, "the colour being poured may run a little ahead"},
        {Kind::OneToOne,       11, 10,  0,  0, 0, 275, A::Wait,     A::PourSecond, "without that the buttons would switch at once"},
        {Kind::OneToOne,       52, 52,  0,  0, 0, 275, A::Wait,     A::Check,      "filled in proportion: check"},
        {Kind::OneToOne,       50, 50,  0,  2, 2, 275, A::Wait,     A::Wait,       "filled but drops still falling: wait for them"},
        {Kind::OneToOne,       40, 40,  0,  0, 0,  92, A::Wait,     A::GiveUp,     "a glass that spills before its fill line is given up"},
        {Kind::OneToOne,       38, 38,  0,  4, 0,  92, A::PourFirst, A::Wait,      "near the spill point with drops falling, wait"},
        {Kind::OneToOne,       80, 30,  0,  0, 0, 275, A::Wait,     A::PourSecond, "a mix off the target is topped up with the colour that helps"},
        {Kind::OneToOne,       80, 30,  0,  0, 0, 124, A::Wait,     A::Check,      "within the margin and no room to top up: check anyway"},
        {Kind::GreenTarget,    52, 52,  0,  0, 0, 275, A::Wait,     A::GiveUp,     "a target the two colours cannot make is given up"},
        {Kind::Collection,     30, 30,  0,  0, 0,   0, A::Wait,     A::PourFirst,  "a picture glass pours until its line is full"},
        {Kind::Collection,     30, 30,  0,  0, 8,   0, A::PourSecond, A::Wait,     "and lets each burst land before pouring more"},
        {Kind::CollectionFull, 30, 30,  0,  0, 0,   0, A::Wait,     A::Check,      "a full line with the right colour is checked"},
        {Kind::ThirdInGlass,   40, 40, 60,  0, 0, 275, A::Wait,     A::PourFirst,  "a third colour in the glass needs more than the minimum for its share"},
        {Kind::ThirdPiped,     50, 50, 10,  0, 0, 275, A::Wait,     A::Wait,       "a piped third colour short of its share: wait for the pipe"},
        {Kind::ThirdInGlass,   50, 50, 10,  0, 0, 275, A::Wait,     A::Check,      "with no more to come the same glass is close enough"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh state for each row, so nothing carries over from the row before.
        PourState s = Level(c.kind, c.spillsFrom);
        s.first = c.first;
        s.second = c.second;
        s.third = c.third;
        // Counts the drops that have joined the mix; falling ones are passed separately below. The
        // row with 5, 5 and 10 falling therefore has a water count of 10, not 20.
        s.waterCount = c.first + c.second + c.third;
        s.inFlightFirst = c.inFirst;
        s.inFlightSecond = c.inSecond;
        s.pouring = c.pouring;
        EXPECT_EQ(PourRule::Decide(s).action, c.expected) << c.why;
    }
}

TEST(PourRule, TheFillGoalGivesAThirdColourItsShareButStaysBelowTheSpillPoint) {
    PourState s = Level(Kind::OneToOne, 275);
    // With no third colour the goal is the minimum volume plus a few spare drops.
    EXPECT_EQ(PourRule::FillGoal(s), 100 + PourRule::EXTRA_DROPS);
    s = Level(Kind::ThirdInGlass, 275);
    s.third = 70;  // 1:1:1 wants three times the third colour
    // 70 drops are one third of 210, which is above the minimum and still clear of the spill
    // point.
    EXPECT_EQ(PourRule::FillGoal(s), 210);
    s.third = 95;
    // 95 drops would ask for 285, more than the 275 at which the glass spills, so the goal is
    // capped a margin below that point.
    EXPECT_EQ(PourRule::FillGoal(s), 275 - PourRule::OVERFLOW_MARGIN);
}
