/*
 * Checks calls that run later and values that change over time: DelayMethod on game time, Invoker
 * on real time, the heartbeat count of TimerManager and the progress of LoadProgressBar. Each test
 * steps a world frame by frame, so the moment at which something happens is under its control.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "frame/ComponentExtensions.h"
#include "frame/Invoker.h"
#include "frame/TimerManager.h"

namespace {
// An empty component, there only because a routine needs one to run on.
struct Host : engine::Component {};
}  // namespace

TEST(DeferredCalls, GameTimeDelayWaitsForTimeToRunWhileRealTimeCallsDoNot) {
    engine::World world;
    auto& host = world.CreateObject("h").AddComponent<Host>();
    world.Frame(1.0 / 60);  // leave the very first frame
    int game = 0, real = 0;
    // The routine hands its last argument, 2, to the callback, so a total of exactly 2 means it
    // ran once with the right value.
    host.StartRoutine(ComponentExtensions::DelayMethod(host, 1.0f, [&](int n) { game += n; }, 2));
    Invoker::InvokeDelayed([&] { ++real; }, 1.0f);
    world.SetTimeScale(0);
    // At sixty frames a second, 70 frames are about 1.17 s: enough for the one-second real-time
    // call, while the game clock stands still at scale 0.
    world.RunFrames(70);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    world.SetTimeScale(1);
    world.RunFrames(61);
    EXPECT_EQ(game, 2);
}

TEST(DeferredCalls, ZeroDelayInvokeRunsOnTheNextFrameAndNullCallsAreDropped) {
    engine::World world;
    world.Frame(1.0 / 60);
    int calls = 0;
    Invoker::InvokeDelayed(nullptr, 0);
    Invoker::InvokeDelayed([&] {
        ++calls;
        Invoker::InvokeDelayed([&] { ++calls; }, 0);  // queued from inside a call: a later frame
    }, 0);
    EXPECT_EQ(calls, 0);
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, 1);
    world.Frame(1.0 / 60);
    EXPECT_EQ(calls, 2);
}

TEST(TimerManager, InterstitialStaysBlockedForTwentyHeartbeatsAfterAReset) {
    engine::World world;
    auto& timer = world.CreateObject("TimerManager").AddComponent<TimerManager>();
    world.Frame(0.001);
    EXPECT_TRUE(timer.CanShowInterstitial);
    timer.CanShowInterstitial = false;
    timer.ResetTime();
    // Runs 19 beats, from 1 to 19, and the block must hold through all of them; the single call
    // after the loop is the twentieth and lifts it.
    for (int beat = 1; beat < 20; ++beat) timer.HeartRepeat();
    EXPECT_FALSE(timer.CanShowInterstitial);
    timer.HeartRepeat();
    EXPECT_TRUE(timer.CanShowInterstitial);
    EXPECT_EQ(timer.m_Time, 0);
}

#include "frame/LoadProgressBar.h"

TEST(LoadProgressBar, StandsStillWhileWaitingAndEndsFullAfterItsTotalTime) {
    engine::World world;
    auto& bar = world.CreateObject("bar").AddComponent<LoadProgressBar>();
    float total = bar.TotalTime();
    EXPECT_GE(total, LoadProgressBar::LOAD_TIME_MIN);
    EXPECT_LE(total, LoadProgressBar::LOAD_TIME_MAX);
    world.Frame(0.001);  // the first wait begins: nothing moves yet
    EXPECT_EQ(bar.Size(), 0);
    float last = 0;
    // The time limit ends the loop one second after the expected finish, so a bar that never
    // completes fails the test instead of hanging it.
    while (!bar.Finished() && world.Time().time < total + 1) {
        world.Frame(1.0 / 60);
        EXPECT_GE(bar.Size(), last - 1e-5f);
        last = bar.Size();
    }
    EXPECT_TRUE(bar.Finished());
    EXPECT_NEAR(bar.Size(), 1, 1e-4);
    // Each of the six phases ends on a frame, so the bar may finish up to a frame late per phase.
    EXPECT_NEAR(world.Time().time, total, 6.5 / 60);
}
