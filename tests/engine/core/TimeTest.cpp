/*
 * Checks how frame time turns into physics steps, resumed routines and scheduled calls. FrameClock
 * is driven directly, the rest through a World. The coroutines append to the caller's list around
 * their waits, so its contents show what has resumed and in which order.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

using engine::World;

namespace {

struct Host : engine::Component {};

// The coroutine keeps a reference to the list, which must therefore outlive every later resume.
engine::Routine WaitGame(std::vector<std::string>& out) {
    co_await engine::WaitForSeconds{1.0f};
    out.push_back("game");
}

engine::Routine WaitReal(std::vector<std::string>& out) {
    co_await engine::WaitForSecondsRealtime{1.0f};
    out.push_back("real");
}

engine::Routine Inner(std::vector<std::string>& out) {
    out.push_back("inner start");
    co_await engine::NextFrame{};
    out.push_back("inner end");
}

engine::Routine Outer(std::vector<std::string>& out) {
    out.push_back("outer start");
    co_await Inner(out);
    out.push_back("outer end");
}

}  // namespace

TEST(FrameClock, StepsFollowTheAccumulatorAndStopAtTimeScaleZero) {
    engine::FrameClock clock;
    // 1/60 s is about 0.0167 s, short of the 0.02 s step, so the time is carried over to the next
    // call.
    EXPECT_EQ(clock.Advance(1.0 / 60, 1).physicsSteps, 0);
    EXPECT_EQ(clock.Advance(1.0 / 60, 1).physicsSteps, 1);  // 0.0333 s accumulated
    EXPECT_EQ(clock.Advance(1.0, 0).physicsSteps, 0);
    auto stall = clock.Advance(10.0, 1);  // a long stall is capped
    EXPECT_LE(stall.physicsSteps, 17);
    EXPECT_NEAR(stall.unscaledDelta, engine::FrameClock::MAX_DELTA, 1e-9);
}

TEST(Routines, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeOnes) {
    World world;
    auto& host = world.CreateObject("h").AddComponent<Host>();
    std::vector<std::string> out;
    host.StartRoutine(WaitGame(out));
    host.StartRoutine(WaitReal(out));
    world.SetTimeScale(0);
    world.RunFrames(90);
    EXPECT_EQ(out, (std::vector<std::string>{"real"}));
    world.SetTimeScale(1);
    // The full second of game time has to pass here, since the frames run at scale 0 added nothing
    // to the wait.
    world.RunFrames(61);
    EXPECT_EQ(out, (std::vector<std::string>{"real", "game"}));
}

TEST(Routines, NestedRoutineRunsFirstAndDisablingTheOwnerStopsIt) {
    World world;
    auto& host = world.CreateObject("h").AddComponent<Host>();
    std::vector<std::string> out;
    host.StartRoutine(Outer(out));
    // StartRoutine runs at once up to the first wait, through the nested routine, before any
    // frame.
    EXPECT_EQ(out, (std::vector<std::string>{"outer start", "inner start"}));
    world.Frame(0.01);
    EXPECT_EQ(out.back(), "outer end");

    out.clear();
    host.StartRoutine(WaitGame(out));
    host.SetEnabled(false);
    world.RunFrames(120);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Schedules, OneShotAndRepeatingCallsFollowGameTimeAndCancel) {
    World world;
    auto& host = world.CreateObject("h").AddComponent<Host>();
    int once = 0, repeat = 0;
    host.Schedule([&] { ++once; }, 0.5f);
    auto id = host.Schedule([&] { ++repeat; }, 0.0f, 1.0f);
    // Slightly more than 2 s, so that rounding in the summed frame times cannot miss the third
    // call.
    world.RunSeconds(2.05);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 3);  // at 0, 1 and 2 s
    host.CancelSchedule(id);
    world.RunSeconds(2);
    EXPECT_EQ(repeat, 3);
}
