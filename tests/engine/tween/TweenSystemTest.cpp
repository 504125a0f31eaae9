/*
 * Checks the life of single tweens and of the system that runs them: how values travel to their
 * targets, and how tweens are paused, restarted, completed, killed or dropped. The tests start
 * tweens on objects in the fixture's world, let Run advance the frames, then read the objects, the
 * callback counts and the number of active tweens. Without further settings a tween eases with
 * OutQuad and is removed once it finishes, so its handle turns inactive. Exact comparisons are
 * used where a tween must land on its end value, float comparisons mostly for points on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/log/Log.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Vec3;

namespace {

// An empty component: the owner tests need only something that can be disabled, or whose object
// can be deactivated.
struct Owner : engine::Component {};

}  // namespace

using Tweens = TweenFixture;

TEST_F(Tweens, MoveEasesTowardsItsTargetAndLandsOnItExactly) {
    GameObject& parent = Object("parent", {100, 0});
    // The card starts at its parent's place, so its world x is 100 while its local x is 0. Move
    // aims at a world position, LocalMoveY at a local one.
    GameObject& card = world.CreateObject("card", &parent);
    int completed = 0;
    Tween move = tweens.Move(card, {10, 4}, 1).OnComplete([&] { ++completed; });
    Tween local = tweens.LocalMoveY(parent, 8, 0.5f).SetEase(Ease::Linear);

    Run(0.25);
    EXPECT_FLOAT_EQ(parent.LocalPosition().y, 4);
    Run(0.25);  // parent done; card's world target holds although its parent moved under it
    Run(0.5);
    // With the parent at (100, 8) the card's local position has to end at (-90, -4) for this to
    // hold, so the target cannot be turned into a local one just once at the start.
    EXPECT_EQ(card.Position(), (Vec3{10, 4}));
    EXPECT_EQ(parent.LocalPosition(), (Vec3{100, 8}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(local.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, EaseShapesTheWayWithoutMovingTheEnd) {
    GameObject& a = Object("a");
    GameObject& b = Object("b");
    tweens.LocalMoveX(a, 8, 1).SetEase(Ease::InCubic);
    tweens.LocalMoveX(b, 8, 1);  // the default ease, OutQuad
    Run(0.5);
    // InCubic at half time gives 0.5 * 0.5 * 0.5 = 0.125, and 8 * 0.125 = 1. OutQuad gives 1 - 0.5
    // * 0.5 = 0.75, and 8 * 0.75 = 6.
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 6);
    Run(0.5);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 8);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 8);
}

TEST_F(Tweens, DelayWaitsAndYoyoLoopsComeBack) {
    GameObject& o = Object("o");
    int steps = 0, starts = 0;
    // The whole run takes 1.5 s: 0.5 s of delay, 0.5 s out and 0.5 s back. The delay is waited
    // once, not before each loop.
    tweens.LocalMoveX(o, 4, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .OnStart([&] { ++starts; })
        .OnStepComplete([&] { ++steps; });
    Run(0.5);
    EXPECT_EQ(o.LocalPosition().x, 0);
    Run(0.25);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 2);
    Run(0.25);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 4);
    Run(0.25);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 2);  // on its way back
    Run(0.25);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 0);
    // Each leg counts as a step, but the start is reported once for the whole tween.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, EndlessRestartLoopsRunUntilKilled) {
    GameObject& o = Object("o");
    int steps = 0, kills = 0;
    Tween spin = tweens.LocalRotate(o, 90, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1)
                     .OnStepComplete([&] { ++steps; })
                     .OnKill([&] { ++kills; });
    // 1.25 s is two full rounds of 0.5 s and half of a third, hence 45 degrees and two steps.
    Run(1.25);
    EXPECT_FLOAT_EQ(o.LocalRotation(), 45);
    EXPECT_EQ(steps, 2);
    spin.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(spin.IsPlaying());
    spin.Kill();
    Run(0.25);
    // Kill leaves the rotation where it stood, unlike a completion, which would move it to the
    // end.
    EXPECT_FLOAT_EQ(o.LocalRotation(), 45);
    EXPECT_EQ(kills, 1);
}

TEST_F(Tweens, RelativeAndFromTargetsAreReadFromTheCurrentValue) {
    GameObject& byOffset = Object("byOffset", {1, 1});
    GameObject& fromValue = Object("fromValue", {10, 0});
    GameObject& fromOffset = Object("fromOffset", {10, 0});
    // SetRelative adds the offset to the value the object has: (1, 1) + (5, 0) = (6, 1). From
    // swaps the direction: the given value becomes the start and the current value the end. With
    // true the start is an offset as well, so (10, 0) + (0, 3) = (10, 3) is where it begins.
    tweens.LocalMove(byOffset, {5, 0}, 0.5f).SetRelative();
    tweens.LocalMove(fromValue, {0, 0}, 0.5f).SetEase(Ease::Linear).From();
    tweens.LocalMove(fromOffset, {0, 3}, 0.5f).From(true);
    // From jumps to its start at once.
    EXPECT_EQ(fromValue.LocalPosition(), (Vec3{0, 0}));
    EXPECT_EQ(fromOffset.LocalPosition(), (Vec3{10, 3}));
    Run(0.25);
    EXPECT_FLOAT_EQ(fromValue.LocalPosition().x, 5);
    Run(0.25);
    EXPECT_EQ(byOffset.LocalPosition(), (Vec3{6, 1}));
    EXPECT_EQ(fromValue.LocalPosition(), (Vec3{10, 0}));
    EXPECT_EQ(fromOffset.LocalPosition(), (Vec3{10, 0}));
}

TEST_F(Tweens, AnyValueCanBeDrivenThroughAGetterAndASetter) {
    float volume = 1;
    engine::Color glow = engine::Color::Black();
    // Getter and setter capture locals by reference, so those must outlive the tween. Both tweens
    // end after 0.5 s, within this test.
    tweens.To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    tweens.To([&] { return glow; }, [&](engine::Color c) { glow = c; }, engine::Color(1, 0.5f, 0, 0), 0.5f)
        .SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_FLOAT_EQ(volume, 0.5f);
    EXPECT_FLOAT_EQ(glow.r, 0.5f);
    // Alpha runs from the 1 of opaque black to 0, so it is blended like the other channels.
    EXPECT_FLOAT_EQ(glow.a, 0.5f);
    Run(0.25);
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(glow, engine::Color(1, 0.5f, 0, 0));
}

TEST_F(Tweens, FadeAndTintChangeOnlyWhatTheySay) {
    GameObject& o = Object("o");
    auto& sprite = o.AddComponent<FakeSprite>();
    sprite.tint = {0.2f, 0.4f, 0.6f, 1};
    tweens.Fade(o, 0, 0.5f).SetEase(Ease::Linear);
    Run(0.25);
    // Only alpha has moved, from 1 half-way to 0; red, green and blue keep the values set above.
    EXPECT_EQ(sprite.tint, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    Run(0.25);
    tweens.Tint(sprite, engine::Color::White(), 0.5f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_EQ(sprite.tint, engine::Color::White());

    // The capture has to exist before the call below, as the warning is written during that call.
    // Fade still returns a handle, only an inactive one.
    engine::LogCapture log;
    GameObject& bare = Object("bare");
    EXPECT_FALSE(tweens.Fade(bare, 0, 1).IsActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tween: Fade ignored: 'bare' has nothing to fade"));
}

TEST_F(Tweens, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    GameObject& game = Object("game");
    GameObject& real = Object("real");
    tweens.LocalMoveX(game, 1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time.
    tweens.LocalMoveX(real, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    world.SetTimeScale(0);
    Run(0.5);
    EXPECT_EQ(game.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(real.LocalPosition().x, 0.5f);
    // The frozen 0.5 s is not made up for: the game tween has 0.5 s behind it at the end, the
    // unscaled one the full second.
    world.SetTimeScale(1);
    Run(0.5);
    EXPECT_FLOAT_EQ(game.LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(real.LocalPosition().x, 1);
}

TEST_F(Tweens, ATweenMadeDuringUpdateCountsTimeFromTheNextFrame) {
    GameObject& o = Object("o");
    // The hook runs before the tween system's update in the same frame. If that update counted, x
    // would already be 4 / 16 = 0.25 after the first frame.
    o.AddComponent<FrameHook>().next = [&] { tweens.LocalMoveX(o, 4, 1).SetEase(Ease::Linear); };
    Run(FRAME);  // the frame it was made in has already passed
    EXPECT_EQ(o.LocalPosition().x, 0);
    Run(0.25);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 1);
}

TEST_F(Tweens, PauseHoldsPlayResumesWithoutCatchingUpAndRestartGoesBack) {
    GameObject& o = Object("o");
    Tween t = tweens.LocalMoveX(o, 4, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Run(0.25);
    t.Pause();
    Run(0.5);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 1);
    EXPECT_FALSE(t.IsPlaying());
    // Playing goes on from 0.25 s, so another 0.25 s gives x = 2. Counting the 0.5 s pause as well
    // would have finished the move.
    t.Play();
    Run(0.25);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 2);

    t.Restart();
    // The object is back at its start within the call itself, before any frame runs.
    EXPECT_EQ(o.LocalPosition().x, 0);
    Run(1);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 4);
    // Without auto-kill a finished tween stays, so it can be played again.
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.Restart();
    Run(0.5);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 2);
    t.Complete();
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 4);
}

TEST_F(Tweens, KillAllStopsEveryTweenWhereItStands) {
    GameObject& a = Object("a");
    GameObject& b = Object("b");
    std::vector<std::string> calls;
    tweens.LocalMoveX(a, 4, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("a done"); });
    tweens.CreateSequence()
        .Append(tweens.LocalMoveX(b, 4, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("b step"); })
        .OnKill([&] { calls.push_back("b killed"); });
    tweens.DelayedCall(0.75f, [&] { calls.push_back("late call"); });
    Run(0.5);

    // The sequence counts as one, its inner move is not counted apart: the move of a, the sequence
    // and the delayed call make 3.
    EXPECT_EQ(tweens.KillAll(), 3);
    Run(1);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 2);
    // Neither the completion of a, the step of the sequence nor the delayed call may fire after
    // the kill; only OnKill reports it.
    EXPECT_EQ(calls, (std::vector<std::string>{"b killed"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, KillAllWithCompleteJumpsEachToItsEnd) {
    GameObject& a = Object("a");
    GameObject& b = Object("b");
    std::vector<std::string> calls;
    tweens.LocalMoveX(a, 4, 1).OnComplete([&] { calls.push_back("a done"); });
    tweens.CreateSequence()
        .Append(tweens.LocalMoveX(b, 4, 1))
        .AppendCallback([&] { calls.push_back("b step"); })
        .Append(tweens.LocalMoveY(b, 2, 1))
        .OnComplete([&] { calls.push_back("b done"); });
    Run(0.25);

    // Both objects reach their ends inside this call. The y move of b had not begun at 0.25 s, yet
    // its end value is applied too.
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_EQ(a.LocalPosition(), (Vec3{4, 0}));
    EXPECT_EQ(b.LocalPosition(), (Vec3{4, 2}));
    // Own completions fire; the steps of a sequence are skipped over.
    EXPECT_EQ(calls, (std::vector<std::string>{"a done", "b done"}));
}

TEST_F(Tweens, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject& a = Object("a");
    GameObject& b = Object("b");
    auto& spriteA = a.AddComponent<FakeSprite>();
    auto& spriteB = b.AddComponent<FakeSprite>();
    GameObject& other = Object("other");
    tweens.LocalMoveX(a, 4, 1);
    tweens.Fade(spriteA, 0, 1);
    tweens.LocalMoveX(b, 4, 1);
    tweens.Fade(spriteB, 0, 1);
    // A delayed call has no target of its own; the link makes it count as one of a's tweens.
    tweens.DelayedCall(1, [] {}).SetLink(a);
    tweens.LocalMoveX(other, 4, 1);
    Run(0.25);

    EXPECT_EQ(tweens.Kill(a), 3);  // its move, its sprite's fade, the call linked to it
    EXPECT_EQ(tweens.Kill(spriteB), 1);
    // The values at the moment of the kill are kept, so that the frames that follow can be shown
    // to change nothing.
    float aX = a.LocalPosition().x, aAlpha = spriteA.tint.a, bAlpha = spriteB.tint.a;
    Run(1);
    EXPECT_EQ(a.LocalPosition().x, aX);
    EXPECT_EQ(spriteA.tint.a, aAlpha);
    EXPECT_EQ(spriteB.tint.a, bAlpha);
    EXPECT_EQ(b.LocalPosition().x, 4);  // only b's fade was stopped
    EXPECT_EQ(other.LocalPosition().x, 4);
}

TEST_F(Tweens, ADestroyedTargetStopsItsTweenSilently) {
    GameObject& doomed = Object("doomed");
    GameObject& survivor = Object("survivor");
    auto& sprite = doomed.AddComponent<FakeSprite>();
    int calls = 0;
    // All three callbacks share one counter, because none of them may run once the target is gone,
    // not even OnKill.
    tweens.LocalMoveX(doomed, 4, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
        ++calls;
    });
    tweens.Fade(sprite, 0, 1).OnKill([&] { ++calls; });
    // Inside a sequence the dead target's step is skipped; the rest of the timeline goes on.
    std::vector<std::string> steps;
    tweens.CreateSequence()
        .Append(tweens.LocalMoveX(doomed, 8, 0.5f).OnComplete([&] { steps.push_back("doomed moved"); }))
        .Append(tweens.LocalMoveX(survivor, 8, 0.5f))
        .AppendCallback([&] { steps.push_back("end"); });
    Run(0.25);
    // OnUpdate has been counting during the frames so far; only calls after the destruction
    // matter.
    calls = 0;

    world.Destroy(&doomed);
    Run(1.5);  // freed at the end of the first of these frames
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(survivor.LocalPosition().x, 8);
    // The skipped step does not report its completion either, so "doomed moved" is missing.
    EXPECT_EQ(steps, (std::vector<std::string>{"end"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, AnOwnedSequenceStopsWhenItsOwnerIsDisabledOrDeactivated) {
    GameObject& a = Object("a");
    GameObject& b = Object("b");
    auto& disabled = a.AddComponent<Owner>();
    auto& deactivated = b.AddComponent<Owner>();
    auto& kept = Object("c").AddComponent<Owner>();
    std::vector<std::string> fired;
    tweens.CreateSequence()
        .AppendInterval(0.5f)
        .AppendCallback([&] { fired.push_back("a"); })
        .SetOwner(disabled);
    tweens.DelayedCall(0.5f, [&] { fired.push_back("b"); }).SetOwner(deactivated);
    tweens.DelayedCall(0.5f, [&] { fired.push_back("c"); }).SetOwner(kept);
    Run(0.25);
    // Two ways to stop an owner: switching off the component itself, and deactivating the object
    // it sits on.
    disabled.SetEnabled(false);
    b.SetActive(false);
    Run(0.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"c"}));
    // The stopped ones are gone rather than paused, otherwise they would still be counted here.
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, ATweenCreatedInsideOnCompleteRunsOnTheFollowingFrames) {
    GameObject& o = Object("o");
    bool secondDone = false;
    tweens.LocalMoveX(o, 4, 0.5f).OnComplete([&] {
        tweens.LocalMoveY(o, 2, 0.5f).SetEase(Ease::Linear).OnComplete([&] { secondDone = true; });
    });
    Run(0.5);
    EXPECT_EQ(o.LocalPosition(), (Vec3{4, 0}));
    // The finished move has left and the new one is in, still at y = 0, since the frame that
    // created it gives it no time.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Run(0.25);
    EXPECT_FLOAT_EQ(o.LocalPosition().y, 1);
    Run(0.25);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(o.LocalPosition(), (Vec3{4, 2}));
}

TEST_F(Tweens, KillAllFromInsideACallbackStopsTheRestSafely) {
    GameObject& o = Object("o");
    std::vector<std::string> calls;
    tweens.LocalMoveX(o, 4, 1);
    tweens.CreateSequence()
        .AppendInterval(0.25f)
        .AppendCallback([&] {
            calls.push_back("reset");
            // The system is in the middle of its update here, and the tween being killed is the
            // one whose callback is running. Completing skips over the remaining steps, so neither
            // the next callback of this sequence nor the delayed call due at the same moment may
            // be heard.
            tweens.KillAll(true);
        })
        .AppendCallback([&] { calls.push_back("after reset"); });
    tweens.DelayedCall(0.25f, [&] { calls.push_back("same frame, later"); });
    Run(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"reset"}));
    EXPECT_EQ(o.LocalPosition().x, 4);  // completed by the reset
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, HandlesStaySafeAfterTheirTweenDiedAndAfterTheWorldIsGone) {
    GameObject& o = Object("o");
    Tween done = tweens.LocalMoveX(o, 1, 0.25f);
    Run(0.25);
    EXPECT_FALSE(done.IsActive());
    // Every call on a handle whose tween is gone has to do nothing. FAIL in the callback catches a
    // completion, and the unchanged x below catches a restart.
    done.SetEase(Ease::OutBack).SetDelay(1).OnComplete([] { FAIL(); });
    done.Pause();
    done.Restart();
    done.Kill(true);
    Run(0.5);
    EXPECT_EQ(o.LocalPosition().x, 1);

    Tween orphan;
    engine::Sequence orphanSequence;
    {
        // This world ends with the block while the two handles live on, so they must notice that
        // their system is gone instead of reaching into it.
        engine::World other;
        GameObject& p = other.CreateObject("p");
        orphan = engine::Tweens(other).LocalMoveX(p, 1, 1);
        orphanSequence = engine::Tweens(other).CreateSequence();
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill();
    // Neither the sequence nor the tween exists any longer, yet the chained calls must still be
    // possible.
    orphanSequence.Append(orphan).AppendCallback([] {});
    EXPECT_FALSE(Tween().IsActive());
}

TEST(TweensGlobal, ReachesTheCurrentWorldsSystemAndAddsItBetweenFrames) {
    engine::World world;
    GameObject& o = world.CreateObject("o");
    // A plain TEST, because the fixture would already have added the system. Here the first call
    // adds it to the current world, and the check below confirms that later calls find the same
    // one.
    engine::Tweens().LocalMoveX(o, 2, 0.5f);
    EXPECT_EQ(&engine::Tweens(), world.GetSubsystem<engine::TweenSystem>());
    // The 40 frames use the default frame length and have to cover the 0.5 s of the move, which
    // takes at least 0.0125 s a frame.
    world.RunFrames(40);
    EXPECT_EQ(o.LocalPosition().x, 2);
}
