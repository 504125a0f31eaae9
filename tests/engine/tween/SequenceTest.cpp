/*
 * Checks how a sequence lays its steps on a timeline and plays them, in a headless world that
 * advances by frames of 1/16 s. The tests build a timeline through chained calls, move it on with
 * Run or jump it with Complete, then compare the targets' values and the order of callbacks. Steps
 * have to be added before the first frame plays the sequence, since later ones are refused. Linear
 * eases keep the expected values easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/log/Log.h"
#include "engine/time/TimeState.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Vec3;

using Sequences = TweenFixture;

namespace {

// Notes each call with the game time it ran at.
struct Journal {
    const engine::World& world;
    std::vector<std::pair<std::string, double>> entries;
    // The returned function holds a copy of the text but only a pointer to the journal, so the
    // journal must stay where it is until the last callback has run.
    std::function<void()> Note(std::string what) {
        return [this, what] { entries.emplace_back(what, world.Time().time); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, time] : entries) names.push_back(name);
        return names;
    }
};

}  // namespace

TEST_F(Sequences, CallbacksFireInTimelineOrderAfterTheirIntervals) {
    Journal journal{world, {}};
    tweens.CreateSequence()
        .AppendCallback(journal.Note("a"))
        .AppendInterval(0.5f)
        .AppendCallback(journal.Note("b"))
        .InsertCallback(0.25f, journal.Note("c"))
        .AppendInterval(0.25f)
        .AppendCallback(journal.Note("d"))
        .OnComplete(journal.Note("done"));
    Run(1);
    using Entry = std::pair<std::string, double>;
    // "a" sits at 0 but is first reached by the first frame's update, so it reads 1/16. "c" was
    // added after "b" yet runs before it, because its place at 0.25 decides.
    EXPECT_EQ(journal.entries,
              (std::vector<Entry>{{"a", FRAME}, {"c", 0.25}, {"b", 0.5}, {"d", 0.75}, {"done", 0.75}}));

    // One jump over the whole timeline still runs the steps in time order, a step's own end included.
    GameObject& o = Object("o");
    Journal jump{world, {}};
    Sequence s = tweens.CreateSequence()
                     .Append(tweens.LocalMoveX(o, 1, 1).OnComplete(jump.Note("moved")))
                     .InsertCallback(0.5f, jump.Note("half way"))
                     .Insert(0.25f, tweens.DelayedCall(0.5f, jump.Note("nested")))
                     .AppendCallback(jump.Note("end"));
    // No frame has run yet, so this call alone plays the steps. The nested call starts at 0.25 and
    // waits 0.5, which puts it at 0.75, between the callback at 0.5 and the end of the move at 1.
    s.Complete(true);
    EXPECT_EQ(jump.Names(), (std::vector<std::string>{"half way", "nested", "moved", "end"}));
    EXPECT_EQ(o.LocalPosition().x, 1);
}

TEST_F(Sequences, JoinPlaysAlongsideThePreviousStepAndAppendWaitsForBoth) {
    GameObject& a = Object("a");
    GameObject& b = Object("b");
    Sequence s = tweens.CreateSequence()
                     .Append(tweens.LocalMoveX(a, 4, 1).SetEase(Ease::Linear))
                     .Join(tweens.Scale(a, 3, 0.5f).SetEase(Ease::Linear))
                     .Append(tweens.LocalMoveX(b, 4, 0.5f).SetEase(Ease::Linear));
    // Join starts the scale together with the move, and the next step waits for the longer of the
    // two: 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Run(0.25);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(a.LocalScale().x, 2);
    EXPECT_EQ(b.LocalPosition().x, 0);
    // At 1.25 s b is 0.25 s into its 0.5 s move, so it has gone half of 4.
    Run(1);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 2);
    EXPECT_EQ(a.LocalPosition().x, 4);
    EXPECT_EQ(a.LocalScale(), (Vec3{3, 3, 3}));
}

TEST_F(Sequences, EachStepStartsFromWhereTheStepBeforeLeftTheTarget) {
    GameObject& gem = Object("gem");
    tweens.CreateSequence()
        .Append(tweens.LocalMove(gem, {8, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .Append(tweens.LocalMove(gem, {8, 8}, 0.5f).SetEase(Ease::Linear))
        .Insert(0.5f, tweens.LocalMoveY(gem, -4, 0.25f).SetEase(Ease::Linear).SetRelative());
    Run(0.75);
    EXPECT_EQ(gem.LocalPosition(), (Vec3{8, -4}));
    // The last move begins at 0.75 with y at -4, so half-way is (-4 + 8) / 2 = 2. A start value
    // read while the sequence was being built would give 4 here.
    Run(0.25);
    EXPECT_EQ(gem.LocalPosition(), (Vec3{8, 2}));
    Run(0.25);
    EXPECT_EQ(gem.LocalPosition(), (Vec3{8, 8}));
}

TEST_F(Sequences, LoopsReplayTheTimelineAndNestedSequencesRunInside) {
    GameObject& o = Object("o");
    int rounds = 0, innerCalls = 0;
    Sequence inner = tweens.CreateSequence()
                         .Append(tweens.LocalMoveX(o, 4, 0.25f).SetEase(Ease::Linear))
                         .AppendCallback([&] { ++innerCalls; });
    tweens.CreateSequence().AppendInterval(0.25f).Append(inner).SetLoops(2).OnStepComplete([&] { ++rounds; });
    // A round lasts 0.25 + 0.25 = 0.5 s, so this stops half-way through the inner move of the
    // first round.
    Run(0.375);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 2);
    Run(0.25);  // second round: the move went back to its start
    EXPECT_EQ(o.LocalPosition().x, 0);
    EXPECT_EQ(innerCalls, 1);
    Run(0.375);
    EXPECT_EQ(o.LocalPosition().x, 4);
    EXPECT_EQ(innerCalls, 2);
    EXPECT_EQ(rounds, 2);

    GameObject& y = Object("yoyo");
    tweens.CreateSequence()
        .Append(tweens.LocalMoveY(y, 4, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The way up takes 0.5 s, so 0.75 is half-way down again.
    Run(0.75);
    EXPECT_FLOAT_EQ(y.LocalPosition().y, 2);
    Run(0.25);
    EXPECT_EQ(y.LocalPosition().y, 0);
}

TEST_F(Sequences, ATimelineIsFixedOnceItPlays) {
    GameObject& o = Object("o");
    engine::LogCapture log;
    int late = 0;
    Sequence s = tweens.CreateSequence().AppendInterval(0.5f);
    Run(FRAME);
    s.AppendCallback([&] { ++late; });
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Warning,
        "Sequence: step ignored: the sequence has already started or is inside another sequence"));
    // A tween already running cannot be taken into a sequence; it goes on by itself.
    engine::Tween running = tweens.LocalMoveX(o, 1, 0.25f);
    Run(FRAME);
    Sequence fresh = tweens.CreateSequence().Append(running);
    // The refused tween adds no length to the timeline.
    EXPECT_FLOAT_EQ(fresh.Duration(), 0);
    Run(0.5);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(o.LocalPosition().x, 1);
}
