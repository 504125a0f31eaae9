/*
 * Checks how SingletonComponent finds, initialises and forgets its one instance, using a small
 * component that counts its Init calls. Each test has its own world and arranges objects in it,
 * then compares what Instance() or Exists() reports with what is findable at that point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frame/SingletonComponent.h"

namespace {

// Init only adds to inits, so a test can tell an instance initialised once from one initialised
// twice or passed over.
class Counter : public SingletonComponent<Counter> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

}  // namespace

TEST(SingletonComponent, InitRunsOnceAndADuplicateIsReportedButLeftAlone) {
    engine::World world;
    engine::LogCapture log;
    auto& first = world.CreateObject("a").AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), &first);
    EXPECT_EQ(Counter::Instance(), &first);
    EXPECT_EQ(first.inits, 1);

    // Adding the second one is enough to log the error; it is never initialised, and lookups keep
    // returning the first.
    auto& second = world.CreateObject("b").AddComponent<Counter>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Counter is duplicated"));
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(Counter::Instance(), &first);
}

TEST(SingletonComponent, MissingInstanceSaysNothingIsThereAndADestroyedOneIsFoundAnew) {
    engine::World world;
    engine::LogCapture log;
    EXPECT_EQ(Counter::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Counter is nothing"));

    auto& a = world.CreateObject("a");
    a.AddComponent<Counter>();
    world.Destroy(&a);
    // The frame lets the destruction take effect before a new instance is added.
    world.Frame(0.01);
    auto& b = world.CreateObject("b").AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), &b);
    EXPECT_EQ(b.inits, 1);
}

// A search that found nothing is trusted only until something could have become findable.
TEST(SingletonComponent, AMissIsForgottenWhenAnInstanceCouldHaveAppeared) {
    engine::World world;
    auto& holder = world.CreateObject("holder");
    holder.SetActive(false);
    auto& counter = holder.AddComponent<Counter>();
    // The counter is hidden twice, by its inactive object and by being disabled, so neither step
    // below is enough alone.
    counter.SetEnabled(false);
    auto& parent = world.CreateObject("parent");
    parent.SetActive(false);
    EXPECT_FALSE(Counter::Exists());

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"activated object", [&] { holder.SetActive(true); }},
        {"enabled component", [&] { counter.SetEnabled(true); }},
    };
    for (const auto& [what, step] : steps) {
        // Looking before each step also leaves a fresh miss behind, which that step has to make
        // the singleton forget.
        EXPECT_FALSE(Counter::Exists()) << "before " << what;
        step();
    }
    EXPECT_TRUE(Counter::Exists()) << "after every step";

    // Moved under an inactive parent: not findable; the parent woken: found again.
    world.Destroy(&counter);
    world.Frame(0.01);
    auto& fresh = world.CreateObject("fresh");
    // The parent is set before the component is added, so the counter is under an inactive parent
    // from the start.
    fresh.SetParent(&parent);
    fresh.AddComponent<Counter>();
    EXPECT_FALSE(Counter::Exists());
    parent.SetActive(true);
    EXPECT_TRUE(Counter::Exists());
}
