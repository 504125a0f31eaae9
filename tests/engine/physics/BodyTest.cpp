#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;

namespace {

bool Contains(const std::vector<engine::Collider2D*>& colliders, const GameObject& object) {
    return std::any_of(colliders.begin(), colliders.end(),
                       [&](engine::Collider2D* c) { return &c->GetGameObject() == &object; });
}

}  // namespace

TEST(Body, GameUnitsComeOutTheSameWhateverTheScaleToMetres) {
    for (float scale : {1.0f, 10.0f, 40.0f}) {
        SCOPED_TRACE(scale);
        engine::PhysicsSettings settings;
        settings.unitsToMetres = scale;
        PhysicsScene scene(settings);
        GameObject& ball = scene.Ball("ball", {0, 10}, 0.25f);
        ball.GetComponent<engine::Collider2D>()->SetDensity(2);
        Rigidbody2D& body = PhysicsScene::BodyOf(ball);

        // Mass from density is kilograms per square game unit.
        EXPECT_NEAR(body.Mass(), 3.14159265f * 0.25f * 0.25f * 2, 1e-4f);

        // Box2D integrates velocity then position each substep: the fall exceeds ½gt² by 1/n.
        const int steps = 20;
        scene.Steps(steps);
        float t = steps * PhysicsScene::STEP;
        int substeps = steps * settings.substeps;
        float fall = 0.5f * 9.81f * t * t * (1 + 1.0f / substeps);
        EXPECT_NEAR(10 - PhysicsScene::Y(ball), fall, fall * 0.005f);
        EXPECT_NEAR(body.Velocity().y, -9.81f * t, 0.01f);

        // A fixed mass turns an impulse into impulse / mass at once.
        body.SetMass(2);
        body.AddImpulse({4, 0});
        EXPECT_NEAR(body.Velocity().x, 2, 1e-4f);
    }
}

TEST(Body, MovingAStaticColliderOrItsParentByCodeMovesItAndWakesWhatRestedOnIt) {
    PhysicsScene scene;
    GameObject& stand = scene.world.CreateObject("stand");
    GameObject& shelf = scene.Box("shelf", {0, 0}, {4, 1}, false, &stand);
    GameObject& ball = scene.Ball("ball", {0, 1.0f});
    scene.Steps(60);
    ASSERT_FALSE(PhysicsScene::BodyOf(ball).IsAwake());
    float restingY = PhysicsScene::Y(ball);

    stand.SetPosition({20, 0, 0});
    scene.Steps(1);
    EXPECT_TRUE(Contains(scene.physics.OverlapPoint({20, 0}), shelf));
    EXPECT_FALSE(Contains(scene.physics.OverlapPoint({0, 0}), shelf));
    scene.Steps(20);
    EXPECT_LT(PhysicsScene::Y(ball), restingY - 0.5f);

    // Moved back under the falling ball, it catches it again.
    shelf.SetPosition({0, -3, 0});
    scene.Steps(60);
    EXPECT_NEAR(PhysicsScene::Y(ball), -3 + 0.5f + 0.5f, 0.02f);
}

TEST(Body, TouchingABodysTransformsWithoutMovingThemLeavesItAsleepWhileMovingItsParentCarriesIt) {
    PhysicsScene scene;
    scene.Box("floor", {0, 0}, {10, 1});
    GameObject& holder = scene.world.CreateObject("holder");
    holder.SetPosition({0.37f, 0.21f, 0});
    holder.SetRotation(17);  // so that the ball's pose goes through a parent's turn both ways
    GameObject& ball = scene.Ball("ball", {0, 1.0f}, 0.5f, &holder);
    scene.Steps(60);
    ASSERT_FALSE(PhysicsScene::BodyOf(ball).IsAwake());
    Vec2 resting = ball.Position().XY();

    for (int i = 0; i < 10; ++i) {
        holder.SetPosition(holder.Position());
        holder.SetRotation(holder.Rotation());
        ball.SetLocalPosition(ball.LocalPosition());
        scene.Steps(1);
    }
    EXPECT_FALSE(PhysicsScene::BodyOf(ball).IsAwake());

    holder.SetPosition(holder.Position() + engine::Vec3{20, 0, 0});
    scene.Steps(1);
    EXPECT_TRUE(PhysicsScene::BodyOf(ball).IsAwake());
    EXPECT_NEAR(ball.Position().x, resting.x + 20, 1e-3f);
    scene.Steps(20);
    EXPECT_LT(PhysicsScene::Y(ball), resting.y - 0.5f);  // off the floor's end, it falls
}

TEST(Body, SettingADynamicBodysPositionTeleportsItAndKeepsItsVelocity) {
    PhysicsScene scene;
    GameObject& ball = scene.Ball("ball", {0, 0}, 0.25f);
    scene.Steps(10);
    Vec2 velocity = PhysicsScene::BodyOf(ball).Velocity();
    ball.SetPosition({5, 5, 0});
    scene.Steps(1);
    EXPECT_NEAR(ball.Position().x, 5, 1e-4f);
    EXPECT_NEAR(ball.Position().y, 5 + velocity.y * PhysicsScene::STEP, 0.01f);
    EXPECT_NEAR(PhysicsScene::BodyOf(ball).Velocity().y, velocity.y - 9.81f * PhysicsScene::STEP, 0.01f);
}

TEST(Body, AColliderJoinsARigidbodyAddedAfterItAndIsStaticAgainWhenItGoes) {
    PhysicsScene scene;
    GameObject& o = scene.world.CreateObject("o");
    o.SetPosition({0, 5, 0});
    auto& circle = o.AddComponent<engine::CircleCollider2D>();
    scene.Steps(5);
    EXPECT_FLOAT_EQ(PhysicsScene::Y(o), 5);

    auto& body = o.AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle.AttachedRigidbody(), &body);
    scene.Steps(10);
    float fallen = PhysicsScene::Y(o);
    EXPECT_LT(fallen, 4.9f);

    body.SetEnabled(false);
    scene.Steps(10);
    EXPECT_EQ(circle.AttachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(PhysicsScene::Y(o), fallen);
    EXPECT_TRUE(circle.OverlapPoint({0, fallen}));
    EXPECT_EQ(scene.physics.BodyCount(), 1);  // the collider's own static body
}

TEST(Body, MovePositionCarriesAKinematicBodyToTheTargetOverOneStepThenItStops) {
    PhysicsScene scene;
    GameObject& bar = scene.Box("bar", {0, 0}, {1, 0.2f});
    auto& body = bar.AddComponent<Rigidbody2D>();
    body.SetBodyType(engine::BodyType2D::Kinematic);
    GameObject& ball = scene.Ball("ball", {1.0f, 0}, 0.5f);  // touching the bar's right end
    PhysicsScene::BodyOf(ball).SetGravityScale(0);

    body.MovePosition({0.2f, 0.1f});  // 11 units/s, within the default speed limit
    scene.Steps(1);
    EXPECT_NEAR(bar.Position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(bar.Position().y, 0.1f, 1e-4f);
    EXPECT_NEAR(body.Velocity().Length(), 0, 1e-6f);
    scene.Steps(5);
    EXPECT_NEAR(bar.Position().x, 0.2f, 1e-4f);
    // Moving rather than teleporting, it pushed the ball out of its way.
    EXPECT_GT(PhysicsScene::BodyOf(ball).Velocity().x, 1);
}

// Poses go back to objects through each parent's frame, worked out once per parent. A body that moves
// and has children of its own moves the frames below it: a body written after it, under the same
// parent as one written before it, must still land where the physics put it. (The one written before
// is carried by the move, and follows at the next step, as any body whose parent moved.)
TEST(Body, ABodyWrittenAfterAnAncestorBodyMovedLandsWhereThePhysicsPutIt) {
    PhysicsScene scene;
    GameObject& carrier = scene.world.CreateObject("carrier");
    GameObject& group = scene.world.CreateObject("group", &carrier);
    group.SetPosition({5, 0, 0});
    scene.Ball("before", {4, 0}, 0.25f, &group);  // its body comes first
    scene.world.BeginBuild();
    carrier.AddComponent<Rigidbody2D>();
    carrier.AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
    scene.world.EndBuild();
    GameObject& after = scene.Ball("after", {6, 0}, 0.25f, &group);  // and this one's last
    for (int i = 0; i < 10; ++i) {
        scene.Steps(1);
        EXPECT_NEAR(Vec2::Distance(after.Position().XY(), PhysicsScene::BodyOf(after).Position()), 0, 1e-4f)
            << "at step " << i;
    }
    EXPECT_LT(carrier.Position().y, -0.1f);  // the carrier fell, carrying the group
}
