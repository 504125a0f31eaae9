/*
 * Tests the parts of a level that react to drops: the trap that ends the game on spills, the areas
 * that together decide whether a line is full, and the counter that turns a gem into drops. Drops
 * are handed to the trigger handlers by direct calls, so a test decides which area sees which drop
 * and when. Time matters only to the trap, whose count of spills is cleared as the simulated clock
 * runs.
 */
#include "LevelFixture.h"

#include "core/Counter.h"
#include "core/GameOverTrigger.h"
#include "core/Line.h"
#include "core/LineTrigger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

class OverflowAndLines : public LevelFixture {
protected:
    void SetUp() override {
        // The base set-up resets the static player and UI state that these tests read back, such
        // as IsRetry.
        LevelFixture::SetUp();
        world.AddSubsystem<engine::PhysicsWorld>();
    }

    // A drop that a trigger area sees entering: tagged, with a collider.
    engine::Collider2D& Drop() {
        engine::GameObject& drop = world.CreateObject("drop");
        drop.SetTag("WaterDrop");
        // Set well away from the areas, which stay where they are created, so that entries come
        // from the calls made by hand.
        drop.SetPosition({100, 100, 0});
        return drop.AddComponent<engine::CircleCollider2D>();
    }
};

}  // namespace

TEST_F(OverflowAndLines, FiveSpilledDropsWithinOneWindowFailButFourPerWindowDoNot) {
    GameController& c = MakeLevel();
    c.WaterThreshold = 10;
    c.WaterCount = 100;
    auto& trap = world.CreateObject("trap").AddComponent<GameOverTrigger>();
    world.Frame(1.0 / 60);
    for (int i = 0; i < 4; ++i) trap.OnTriggerEnter2D(Drop());
    world.RunSeconds(3.1);  // the window resets the count
    for (int i = 0; i < 4; ++i) trap.OnTriggerEnter2D(Drop());
    EXPECT_FALSE(c.IsGameOver);
    trap.OnTriggerEnter2D(Drop());
    EXPECT_TRUE(c.IsGameOver);
    EXPECT_TRUE(UIController::IsRetry());
    // Each of the 4 + 4 + 1 spilled drops was taken off the count of 100.
    EXPECT_EQ(c.WaterCount, 91);

    c.WaterCount = 9;  // one below the threshold: ignored, keeps falling
    engine::Collider2D& below = Drop();
    trap.OnTriggerEnter2D(below);
    EXPECT_TRUE(below.GetGameObject().ActiveSelf());
}

TEST_F(OverflowAndLines, ALineIsFullOnlyWhileEveryAreaHoldsADrop) {
    engine::GameObject& lineObject = world.CreateObject("Line");
    Line& line = lineObject.AddComponent<Line>();
    std::vector<LineTrigger*> areas;
    for (int i = 0; i < 3; ++i)
        areas.push_back(&world.CreateObject("Area", &lineObject).AddComponent<LineTrigger>());
    world.Frame(1.0 / 60);
    engine::Collider2D& a = Drop();
    engine::Collider2D& b = Drop();
    // One drop may be in several areas at once: a alone fills two of the three, and the line still
    // waits for the last.
    areas[0]->OnTriggerEnter2D(a);
    areas[1]->OnTriggerEnter2D(a);
    EXPECT_FALSE(line.IsFull());
    areas[2]->OnTriggerEnter2D(b);
    areas[2]->OnTriggerEnter2D(a);
    EXPECT_TRUE(line.IsFull());
    areas[2]->OnTriggerExit2D(b);
    EXPECT_TRUE(line.IsFull());  // the area still holds one drop
    areas[2]->OnTriggerExit2D(a);
    EXPECT_FALSE(line.IsFull());
    areas[2]->OnTriggerEnter2D(a);
    // The line is full again at this point, so it is the reset event alone that empties the areas.
    GameController::OnResetGame.Raise();
    EXPECT_FALSE(line.IsFull());
}

TEST_F(OverflowAndLines, AGemTurnsIntoThreeDropsOfItsContainersColour) {
    MakeLevel();
    auto& counter = world.CreateObject("Counter").AddComponent<Counter>();
    engine::GameObject& rootA = world.CreateObject("RootA");
    engine::GameObject& rootB = world.CreateObject("RootB");
    counter.RootA = &rootA;
    counter.RootB = &rootB;
    counter.WaterA = {"DropA", nullptr};
    counter.WaterB = {"DropB", nullptr};
    // Colour 2 selects WaterB and RootB, so RootA stays empty. The drops are spread by 0.05 around
    // the gem at (1, 2): the second lies at x 1.05, the third at y 1.95.
    counter.AddWaterByGem(2, {1, 2, 0});
    ASSERT_EQ(rootB.ChildCount(), 3u);
    EXPECT_EQ(rootA.ChildCount(), 0u);
    EXPECT_EQ(rootB.Child(0)->Name(), "DropB");
    EXPECT_NEAR(rootB.Child(1)->Position().x, 1.05f, 1e-5);
    EXPECT_NEAR(rootB.Child(2)->Position().y, 1.95f, 1e-5);
}
