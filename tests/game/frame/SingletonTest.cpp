#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frame/SingletonComponent.h"

namespace {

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
    world.Frame(0.01);
    auto& b = world.CreateObject("b").AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), &b);
    EXPECT_EQ(b.inits, 1);
}
