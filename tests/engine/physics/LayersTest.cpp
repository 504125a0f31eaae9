/*
 * Drops balls onto a static floor and overlaps them with a trigger zone to check that the layer
 * matrix decides which pairs meet. The first test gives balls different layers, then changes a
 * ball's layer and the matrix itself while contacts exist, judging each outcome by the ball's
 * height. The second reads recorded trigger events, then queries one point with different layer
 * masks.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using engine::GameObject;

namespace {

// The floor box is centred on y = 0 and 1 high, so its top is at 0.5.
constexpr float FLOOR_TOP = 0.5f;

// Compares the ball's centre: with radius 0.5 it rests near y = 1, well clear of the limit, and
// gets below 0.5 only by passing into the floor.
bool Resting(const GameObject& ball) {
    return PhysicsScene::Y(ball) > FLOOR_TOP;
}

}  // namespace

TEST(Layers, TheMatrixKeepsLayersApartBeyondSixteenAndALayerChangeTakesEffect) {
    PhysicsScene scene;
    scene.physics.SetLayerCollision(0, 20, false);
    GameObject& floor = scene.Box("floor", {0, 0}, {20, 1});
    floor.SetLayer(0);
    // Layer 4 and 16 would share bits with 20 or 0 in a 16-bit category mask.
    struct Case {
        const char* name;
        int layer;
        bool rests;
    };
    const Case cases[] = {{"l10", 10, true}, {"l20", 20, false}, {"l4", 4, true}, {"l16", 16, true}};
    std::vector<GameObject*> balls;
    float x = -6;
    for (const Case& c : cases) {
        // x grows before use, so the balls start at -3, 0, 3 and 6: all above the 20-wide floor
        // and too far apart to touch.
        GameObject& ball = scene.Ball(c.name, {x += 3, 1.5f});
        ball.SetLayer(c.layer);
        balls.push_back(&ball);
    }
    scene.Steps(50);
    for (std::size_t i = 0; i < balls.size(); ++i)
        EXPECT_EQ(Resting(*balls[i]), cases[i].rests) << cases[i].name;

    // A resting ball moved onto the ignored layer (as a drop joining the mix) drops through.
    GameObject& joined = *balls[0];
    joined.SetLayer(20);
    scene.Steps(30);
    EXPECT_FALSE(Resting(joined));
    EXPECT_EQ(PhysicsScene::ProbeOf(joined).Count("CollisionExit", "floor"), 1);

    // A matrix change at run time reaches contacts that already exist.
    scene.physics.SetLayerCollision(16, 0, false);
    scene.Steps(30);
    EXPECT_FALSE(Resting(*balls[3]));
    // The layer 4 ball is the control: its pair with layer 0 was left on.
    EXPECT_TRUE(Resting(*balls[2]));
}

TEST(Layers, TriggersAndQueriesFollowTheLayers) {
    // Without gravity the balls stay where they are placed, inside the zone.
    PhysicsScene scene(engine::PhysicsSettings{.gravity = {0, 0}});
    scene.physics.SetLayerCollision(12, 13, false);
    GameObject& zone = scene.Box("zone", {0, 0}, {4, 4}, true);
    zone.SetLayer(12);
    GameObject& seen = scene.Ball("seen", {-1, 0}, 0.25f);
    seen.SetLayer(11);
    GameObject& unseen = scene.Ball("unseen", {1, 0}, 0.25f);
    unseen.SetLayer(13);
    scene.Steps(2);
    Probe& probe = PhysicsScene::ProbeOf(zone);
    EXPECT_EQ(probe.Count("TriggerEnter", "seen"), 1);
    EXPECT_EQ(probe.Count("TriggerEnter", "unseen"), 0);

    // The zone and the unseen ball both cover this point, so the mask alone picks the result.
    auto found = scene.physics.OverlapPoint({1, 0}, 1u << 13);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->GetGameObject(), &unseen);
    EXPECT_EQ(scene.physics.OverlapPoint({1, 0}, 1u << 12).size(), 1u);  // the zone itself
    EXPECT_TRUE(scene.physics.OverlapPoint({1, 0}, 1u << 11).empty());
}
