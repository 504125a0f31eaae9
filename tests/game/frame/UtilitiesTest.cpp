/*
 * Checks the small shared helpers: enum name tables, random text, sprite frame stepping, circular
 * layout and the object pool. The pure helpers are called directly, while those that are
 * components get a small world of their own. Each test is independent, and the only state they
 * have in common is the Fruit name table that the enum lookups read.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frame/CircleDeployer.h"
#include "frame/CustomSpriteAnimation.h"
#include "frame/EnumUtility.h"
#include "frame/RecyclingObjectPool.h"
#include "frame/StringUtility.h"

namespace {
// The values have a gap on purpose, so a number can't be mistaken for a position in the table.
enum class Fruit { Apple = 1, Pear = 4 };
}  // namespace

// The specialization stands outside the unnamed namespace because it must belong to the namespace
// of the primary template, and it must come before the first use of EnumUtility<Fruit>.
template <>
struct EnumNames<Fruit> {
    static constexpr std::array<std::pair<Fruit, std::string_view>, 2> values{
        {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}};
};

TEST(Utilities, EnumLookupsByNameAndNumber) {
    EXPECT_TRUE(EnumUtility<Fruit>::ContainsKey("Pear"));
    EXPECT_FALSE(EnumUtility<Fruit>::ContainsKey("pear"));
    EXPECT_EQ(EnumUtility<Fruit>::KeyToType("Apple"), Fruit::Apple);
    EXPECT_FALSE(EnumUtility<Fruit>::KeyToType("Plum"));
    // A number with no matching entry is converted as it is, without a lookup; callers that need a
    // declared value have to check it themselves.
    EXPECT_EQ(static_cast<int>(EnumUtility<Fruit>::NoToType(99)), 99);
    EXPECT_EQ(EnumUtility<Fruit>::GetTypeNum(), 2);
    std::string seen;
    EnumUtility<Fruit>::ExcuteActionInAllValue([&](Fruit f) { seen += std::to_string(static_cast<int>(f)); });
    // Values are visited in table order and appended as numbers: 1, then 4.
    EXPECT_EQ(seen, "14");
    std::string text = StringUtility::GenerateRandomString(12);
    EXPECT_EQ(text.size(), 12u);
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

TEST(Utilities, SpriteFramesWrapWhenLoopingAndHoldOnTheLastOtherwise) {
    std::vector<int> looping, once;
    // Each result is fed back as the next current frame, so starting at 0 with the range 0 to 3
    // the sixth step lands on 2 after one wrap.
    for (int f = 0, i = 0; i < 6; ++i) looping.push_back(f = SpriteFrameStepper::Next(f, 0, 3, true));
    for (int f = 0, i = 0; i < 5; ++i) once.push_back(f = SpriteFrameStepper::Next(f, 0, 3, false));
    EXPECT_EQ(looping, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(once, (std::vector<int>{1, 2, 3, 3, 3}));

    engine::World world;
    auto& animation = world.CreateObject("anim").AddComponent<CustomWorldSpriteAnimation>();
    animation.Images = {"a", "b", "c", "d"};
    animation.Max = 3;
    world.RunSeconds(1.0);
    EXPECT_EQ(animation.Frame(), 3);  // a one-shot stops on its last frame
}

TEST(Utilities, CircleDeployerPutsTheFirstNameOnTopAndGoesClockwise) {
    engine::World world;
    auto& centre = world.CreateObject("centre");
    // Created out of order, so only a layout that sorts by name can pass the checks below.
    for (const char* name : {"c", "a", "d", "b"}) world.CreateObject(name, &centre);
    auto& deployer = centre.AddComponent<CircleDeployer>();
    deployer._radius = 2;
    deployer.Deploy();
    auto at = [&](const char* n) { return centre.Find(n)->Position(); };
    // Four children stand 90 degrees apart on a radius of 2: a at the top, b right, c at the
    // bottom, d left.
    EXPECT_NEAR(at("a").y, 2, 1e-4);
    EXPECT_NEAR(at("b").x, 2, 1e-4);
    EXPECT_NEAR(at("c").y, -2, 1e-4);
    EXPECT_NEAR(at("d").x, -2, 1e-4);
}

TEST(Utilities, PoolHandsOutReusesAndReportsUnknownNames) {
    engine::World world;
    world.BeginBuild();
    auto& pool = world.CreateObject("pool").AddComponent<RecyclingObjectPool>();
    pool.Templates = {engine::Prefab{"Spark", nullptr}};
    world.EndBuild();
    engine::LogCapture log;
    // An empty and an unknown name both return null, but each logs its own error.
    EXPECT_EQ(pool.Get(""), nullptr);
    EXPECT_EQ(pool.Get("Smoke"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "名前がありません！"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Smokeはありません！"));
    engine::GameObject* first = pool.Get("Spark");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    pool.Release(*first);
    // The same address shows that the released object was reused instead of a new one being
    // created.
    EXPECT_EQ(pool.Get("Spark"), first);
}
