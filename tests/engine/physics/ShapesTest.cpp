/*
 * Checks 2D collider shapes by watching what they do in a small physics scene. The crossing cases
 * are a parameterized test: each row of the table builds one line, sends one ball at it and
 * compares whether the ball got through with the row's expectation. The remaining tests build
 * still objects and question them directly, through point overlap, bounds, raycasts and circle
 * overlap. Each test makes its own scene, so no bodies carry over from one to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using engine::GameObject;
using engine::Vec2;

namespace {

enum class Line { Edge, Chain, ChainLoop };

// One ball sent at one line. The points are in the line object's own frame, before any mirroring.
// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct Crossing {
    const char* name;
    Line line;
    std::vector<Vec2> points;
    bool mirrored;   // the line's object has scale x = -1
    bool fromBelow;  // the ball is thrown up at the line instead of dropped on it
    bool blocked;
};

class ShapesCrossing : public testing::TestWithParam<Crossing> {};

}  // namespace

// The line runs along y = 0 (a loop's bottom side does). Chains are solid on the right of the
// walking direction, as their header documents.
TEST_P(ShapesCrossing, LinesStopBallsFromTheDocumentedSides) {
    const Crossing& c = GetParam();
    PhysicsScene scene;
    scene.world.BeginBuild();
    GameObject& line = scene.world.CreateObject("line");
    if (c.mirrored) line.SetLocalScale({-1, 1, 1});
    if (c.line == Line::Edge) {
        line.AddComponent<engine::EdgeCollider2D>().SetPoints(c.points);
    } else {
        auto& chain = line.AddComponent<engine::ChainCollider2D>();
        chain.SetPoints(c.points);
        chain.SetLoop(c.line == Line::ChainLoop);
    }
    scene.world.EndBuild();

    GameObject& ball = scene.Ball("ball", {0.3f, c.fromBelow ? -1.0f : 1.0f}, 0.2f);
    if (c.fromBelow) PhysicsScene::BodyOf(ball).SetVelocity({0, 7});  // would rise 2.5 units unhindered
    // Both start beyond anything the ball can reach, so the first step replaces them.
    float highest = -100, lowest = 100;
    // The ball is watched after every step because its last position would not do: a ball that
    // rises through the line can fall back below it before the 60 steps end.
    for (int i = 0; i < 60; ++i) {
        scene.Steps(1);
        highest = std::max(highest, PhysicsScene::Y(ball));
        lowest = std::min(lowest, PhysicsScene::Y(ball));
    }
    // The ball's centre decides. A ball of radius 0.2 held by the line keeps its centre about 0.2
    // away from y = 0, so a centre that changes sides means the line let it pass.
    bool blocked = c.fromBelow ? highest < 0 : lowest > 0;
    EXPECT_EQ(blocked, c.blocked);
}

// Walking from (2, 0) to (-2, 0) has up on the right, so that chain stops a falling ball and lets
// a rising one through. Mirroring turns the same points into a walk from left to right, yet the
// solid side must stay on top. In the last case the loop hangs below y = 0, and the ball lands on
// the closing side from (2, 0) back to (-2, 0), which exists only because the chain is a loop.
INSTANTIATE_TEST_SUITE_P(
    Sides, ShapesCrossing,
    testing::Values(
        Crossing{"EdgeFromAbove", Line::Edge, {{-2, 0}, {2, 0}}, false, false, true},
        Crossing{"EdgeFromBelow", Line::Edge, {{-2, 0}, {2, 0}}, false, true, true},
        Crossing{"ChainRightToLeftFromAbove", Line::Chain, {{2, 0}, {-2, 0}}, false, false, true},
        Crossing{"ChainRightToLeftFromBelow", Line::Chain, {{2, 0}, {-2, 0}}, false, true, false},
        Crossing{"ChainLeftToRightFromAbove", Line::Chain, {{-2, 0}, {2, 0}}, false, false, false},
        Crossing{"MirroredChainKeepsItsSolidSide", Line::Chain, {{2, 0}, {-2, 0}}, true, false, true},
        // A clockwise loop holds what is inside; a counter-clockwise one keeps things out.
        Crossing{"ClockwiseLoopHoldsInside",
                 Line::ChainLoop,
                 {{2, 0}, {-2, 0}, {-2, 3}, {2, 3}},
                 false,
                 false,
                 true},
        Crossing{"CounterClockwiseLoopLetsInsideOut",
                 Line::ChainLoop,
                 {{-2, 0}, {2, 0}, {2, 3}, {-2, 3}},
                 false,
                 false,
                 false},
        Crossing{"CounterClockwiseLoopStopsOutside",
                 Line::ChainLoop,
                 {{-2, 0}, {-2, -3}, {2, -3}, {2, 0}},
                 false,
                 false,
                 true}),
    [](const testing::TestParamInfo<Crossing>& info) { return std::string(info.param.name); });

TEST(Shapes, PolygonsOfAnyOutlineCoverExactlyTheirArea) {
    PhysicsScene scene;
    scene.world.BeginBuild();
    // An L: the notch at the top right is outside.
    GameObject& ell = scene.world.CreateObject("ell");
    ell.AddComponent<engine::PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // A 16-sided circle of radius 1 at (5, 0), more points than one Box2D polygon holds.
    GameObject& round = scene.world.CreateObject("round");
    round.SetPosition({5, 0, 0});
    std::vector<Vec2> ring;
    // The points lie 22.5 degrees apart around the object's own origin; the object's position
    // moves them to (5, 0).
    for (int i = 0; i < 16; ++i) {
        float a = i * 2 * 3.14159265f / 16;
        ring.push_back({std::cos(a), std::sin(a)});
    }
    auto& circle = round.AddComponent<engine::PolygonCollider2D>();
    circle.SetPoints(ring);
    scene.world.EndBuild();
    auto& l = *ell.GetComponent<engine::PolygonCollider2D>();

    struct Point {
        const engine::Collider2D& collider;
        Vec2 p;
        bool inside;
    };
    // Points are in world coordinates and are asked without a step having run. (5.75, 0.75) lies
    // inside the circle's bounding square but about 1.06 from its centre, so a test of bounds
    // alone would wrongly accept it. (1.5, 1.5) does the same for the notch of the L.
    const Point points[] = {
        {l, {0.5f, 0.5f}, true},   {l, {1.5f, 0.5f}, true},         {l, {0.5f, 1.5f}, true},
        {l, {1.5f, 1.5f}, false},  {l, {2.5f, 0.5f}, false},        {circle, {5, 0}, true},
        {circle, {5.9f, 0}, true}, {circle, {5.75f, 0.75f}, false}, {circle, {5, -0.95f}, true},
    };
    for (const Point& pt : points)
        EXPECT_EQ(pt.collider.OverlapPoint(pt.p), pt.inside) << pt.p.x << ", " << pt.p.y;
}

// The order shows in the size: scaling first gives 4 × 1, which turns into 1 × 4. Turning first
// would give 1 × 2, and doubling x after that 2 × 2. The centre must stay at (1, 1) either way.
TEST(Shapes, ABoxScalesInItsObjectsFrameBeforeTurning) {
    PhysicsScene scene;
    GameObject& o = scene.Box("box", {1, 1}, {2, 1});
    o.SetLocalScale({2, 1, 1});  // 4 × 1
    o.SetLocalRotation(90);      // standing: 1 wide, 4 tall
    scene.Steps(1);
    engine::Bounds2D b = o.GetComponent<engine::Collider2D>()->Bounds();
    EXPECT_NEAR(b.Size().x, 1, 0.01f);
    EXPECT_NEAR(b.Size().y, 4, 0.01f);
    EXPECT_NEAR(b.Center().x, 1, 1e-3f);
    EXPECT_NEAR(b.Center().y, 1, 1e-3f);
}

TEST(Shapes, RaycastAndOverlapCircleFindTheNearestAndTheNearbyOnTheirLayers) {
    // Without gravity the balls stay where they are placed during the step.
    PhysicsScene scene(engine::PhysicsSettings{.gravity = {0, 0}});
    GameObject& upper = scene.Box("upper", {0, 2}, {4, 0.5f});
    upper.SetLayer(3);
    GameObject& lower = scene.Box("lower", {0, -2}, {4, 0.5f});
    scene.Ball("far", {10, 0}, 0.5f);
    GameObject& near = scene.Ball("near", {1, 0}, 0.5f);
    scene.Steps(1);

    // The direction is 3 long on purpose: the distance must still come back in world units. The
    // upper box's top face is at 2 + 0.25, so the ray from y = 5 travels 2.75.
    engine::RaycastHit2D hit = scene.physics.Raycast({0, 5}, {0, -3}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->GetGameObject(), &upper);
    EXPECT_NEAR(hit.distance, 5 - 2.25f, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    // The mask clears bit 3, the upper box's layer, so the ray goes on to the lower box. The near
    // ball spans x from 0.5 to 1.5 and is not in the way.
    hit = scene.physics.Raycast({0, 5}, {0, -1}, 20, ~(1u << 3));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->GetGameObject(), &lower);
    EXPECT_FALSE(scene.physics.Raycast({0, 5}, {0, -1}, 2));  // too short

    // The near ball's centre is 1 away, outside the circle, but its edge reaches x = 0.5, so
    // shapes are compared and not centres. The boxes start 1.75 away.
    auto found = scene.physics.OverlapCircle({0, 0}, 0.6f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->GetGameObject(), &near);
}
