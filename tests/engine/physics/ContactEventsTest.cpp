#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "PhysicsScene.h"
#include "engine/physics/EdgeCollider2D.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Stays must fill every step strictly between the enter and the exit.
void ExpectStaysBetween(const Probe& probe, const std::string& stay, const std::string& enter,
                        const std::string& exit) {
    const Probe::Event* in = probe.Last(enter);
    const Probe::Event* out = probe.Last(exit);
    ASSERT_TRUE(in && out);
    int steps = static_cast<int>(std::lround((out->time - in->time) / PhysicsScene::STEP));
    EXPECT_GT(steps, 2);
    EXPECT_EQ(probe.Count(stay), steps - 1);
}

}  // namespace

TEST(ContactEvents, ATriggerPassedThroughReportsEnterOnceStayEveryStepAndExitOnceToBothSides) {
    PhysicsScene scene;
    GameObject& zone = scene.Box("zone", {0, 0}, {4, 1}, true);
    GameObject& ball = scene.Ball("ball", {0, 2}, 0.25f);
    scene.Steps(60);

    ASSERT_LT(PhysicsScene::Y(ball), -2.0f);  // fell through: a trigger does not collide
    for (Probe* probe : {&PhysicsScene::ProbeOf(zone), &PhysicsScene::ProbeOf(ball)}) {
        EXPECT_EQ(probe->Count("TriggerEnter"), 1);
        EXPECT_EQ(probe->Count("TriggerExit"), 1);
        ExpectStaysBetween(*probe, "TriggerStay", "TriggerEnter", "TriggerExit");
        EXPECT_EQ(probe->Count("CollisionEnter"), 0);
    }
    EXPECT_EQ(PhysicsScene::ProbeOf(zone).events.front().other, "ball");
}

TEST(ContactEvents, ARestingContactStaysEveryStepUntilBothBodiesSleep) {
    PhysicsScene scene;
    GameObject& floor = scene.Box("floor", {0, 0}, {10, 1});
    GameObject& ball = scene.Ball("ball", {0, 1.5f});
    Probe& probe = PhysicsScene::ProbeOf(ball);
    scene.Steps(20);
    ASSERT_EQ(probe.Count("CollisionEnter", "floor"), 1);
    const Probe::Event* enter = probe.Last("CollisionEnter");
    int stepsSinceEnter =
        static_cast<int>(std::lround((scene.world.Time().fixedTime - enter->time) / PhysicsScene::STEP));
    EXPECT_EQ(probe.Count("CollisionStay"), stepsSinceEnter - 1);
    EXPECT_EQ(PhysicsScene::ProbeOf(floor).Count("CollisionEnter", "ball"), 1);

    scene.Steps(100);
    ASSERT_FALSE(PhysicsScene::BodyOf(ball).IsAwake());
    int stays = probe.Count("CollisionStay");
    scene.Steps(10);
    EXPECT_EQ(probe.Count("CollisionStay"), stays);
    EXPECT_EQ(probe.Count("CollisionExit"), 0);
}

// Which sides of a ball's contact have turned stay events off.
struct StaysOff {
    const char* name;
    bool trigger;  // the ball falls through a trigger zone instead of coming to rest on a floor
    bool ballOff;
    bool otherOff;
};

class ContactEventsStaysOff : public testing::TestWithParam<StaysOff> {};

TEST_P(ContactEventsStaysOff, ASideWithStayEventsOffStillHearsEnterAndExitButNoStays) {
    const StaysOff& c = GetParam();
    PhysicsScene scene;
    GameObject& other = c.trigger ? scene.Box("other", {0, 0}, {4, 1}, true)  // a zone it falls through
                                  : scene.Box("other", {0, 0}, {10, 1});      // a floor it rests on
    GameObject& ball = scene.Ball("ball", {0, c.trigger ? 2.0f : 1.5f}, 0.25f);
    ball.GetComponent<engine::Collider2D>()->SetStayEvents(!c.ballOff);
    auto& otherCollider = *other.GetComponent<engine::Collider2D>();
    otherCollider.SetStayEvents(!c.otherOff);
    scene.Steps(c.trigger ? 60 : 40);
    if (!c.trigger) otherCollider.SetEnabled(false);  // the floor goes: the Exit

    const char* kind = c.trigger ? "Trigger" : "Collision";
    for (auto [probe, off] : {std::pair{&PhysicsScene::ProbeOf(ball), c.ballOff},
                              std::pair{&PhysicsScene::ProbeOf(other), c.otherOff}}) {
        SCOPED_TRACE(probe->GetGameObject().Name());
        EXPECT_EQ(probe->Count(std::string(kind) + "Enter"), 1);
        EXPECT_EQ(probe->Count(std::string(kind) + "Exit"), 1);
        int stays = probe->Count(std::string(kind) + "Stay");
        if (off) {
            EXPECT_EQ(stays, 0);
        } else {
            EXPECT_GT(stays, 5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ContactEventsStaysOff,
    testing::Values(StaysOff{"BallOff", false, true, false}, StaysOff{"FloorOff", false, false, true},
                    StaysOff{"BothOff", false, true, true}, StaysOff{"TriggerZoneOff", true, false, true}),
    [](const testing::TestParamInfo<StaysOff>& info) { return std::string(info.param.name); });

// How the floor under a resting ball goes away, and who hears of it.
struct Leaving {
    const char* name;
    void (*leave)(PhysicsScene&, GameObject& floor);
    bool floorHearsExit;  // the floor's own probe is on an object that is still active
};

class ContactEventsLeaving : public testing::TestWithParam<Leaving> {};

TEST_P(ContactEventsLeaving, AColliderThatLeavesWhileTouchingDeliversTheExitAndWakesWhatRestedOnIt) {
    PhysicsScene scene;
    GameObject& floor = scene.Box("floor", {0, 0}, {10, 1});
    GameObject& ball = scene.Ball("ball", {0, 1.0f});
    scene.Steps(60);  // long enough for the ball to fall asleep on the floor
    ASSERT_FALSE(PhysicsScene::BodyOf(ball).IsAwake());
    Probe& floorProbe = PhysicsScene::ProbeOf(floor);

    GetParam().leave(scene, floor);
    scene.world.Frame(0);  // ends the frame: destruction happens here, no physics step
    Probe& probe = PhysicsScene::ProbeOf(ball);
    EXPECT_EQ(probe.Count("CollisionExit", "floor"), 1);
    if (GetParam().floorHearsExit) {
        EXPECT_EQ(floorProbe.Count("CollisionExit", "ball"), 1);
    }

    float restingY = PhysicsScene::Y(ball);
    scene.Steps(20);
    EXPECT_LT(PhysicsScene::Y(ball), restingY - 0.5f);
    EXPECT_EQ(probe.Count("CollisionExit"), 1);
    EXPECT_EQ(probe.Count("CollisionEnter"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContactEventsLeaving,
    testing::Values(
        Leaving{"Deactivated", [](PhysicsScene&, GameObject& f) { f.SetActive(false); }, false},
        Leaving{"ColliderDisabled",
                [](PhysicsScene&, GameObject& f) { f.GetComponent<engine::Collider2D>()->SetEnabled(false); },
                true},
        Leaving{"Destroyed", [](PhysicsScene& s, GameObject& f) { s.world.Destroy(&f); }, false},
        Leaving{"TurnedTrigger",
                [](PhysicsScene&, GameObject& f) { f.GetComponent<engine::Collider2D>()->SetTrigger(true); },
                true}),
    [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

TEST(ContactEvents, HandlersMayDeactivateDestroyAndCreateObjectsMidDelivery) {
    PhysicsScene scene(engine::PhysicsSettings{.gravity = {0, 0}});
    GameObject& zone = scene.Box("zone", {0, 0}, {4, 4}, true);
    GameObject& a = scene.Ball("a", {-1, 0}, 0.25f);
    scene.Ball("b", {0, 0}, 0.25f);
    GameObject& c = scene.Ball("c", {1, 0}, 0.25f);
    Probe& zoneProbe = PhysicsScene::ProbeOf(zone);
    zoneProbe.onTriggerEnter = [&](engine::Collider2D& other) {
        GameObject& o = other.GetGameObject();
        if (o.Name() == "a") o.SetActive(false);
        if (o.Name() == "b") scene.world.Destroy(&o);
        if (o.Name() == "c") scene.Ball("d", {0, 1}, 0.25f);
    };

    scene.Steps(1);
    EXPECT_EQ(zoneProbe.Count("TriggerEnter"), 3);
    EXPECT_EQ(zoneProbe.Count("TriggerExit", "a"), 1);   // at once, from inside the handler
    EXPECT_EQ(zoneProbe.Count("TriggerExit", "b"), 1);   // when b was freed at the end of the frame
    EXPECT_EQ(zoneProbe.Count("TriggerEnter", "d"), 0);  // created during delivery: from the next step
    // The zone's handler ran first (it is older); the balls it removed heard nothing afterwards.
    EXPECT_TRUE(PhysicsScene::ProbeOf(a).events.empty());
    EXPECT_EQ(PhysicsScene::ProbeOf(c).Count("TriggerEnter", "zone"), 1);

    scene.Steps(1);
    EXPECT_EQ(zoneProbe.Count("TriggerEnter", "d"), 1);
    EXPECT_EQ(zoneProbe.Count("TriggerStay", "c"), 1);
    EXPECT_EQ(zoneProbe.Count("TriggerStay", "a") + zoneProbe.Count("TriggerStay", "b"), 0);
    EXPECT_EQ(scene.physics.BodyCount(), 3);  // zone, c, d
}

TEST(ContactEvents, SwitchingAGateToTriggerInsideItsCollisionHandlerLetsTheBallThrough) {
    PhysicsScene scene;
    GameObject& gate = scene.Box("gate", {0, 0}, {4, 0.5f});  // older than the ball: told first
    GameObject& ball = scene.Ball("ball", {0, 1.5f}, 0.25f);
    auto& gateCollider = *gate.GetComponent<engine::Collider2D>();
    Probe& gateProbe = PhysicsScene::ProbeOf(gate);
    gateProbe.onCollisionEnter = [&](const engine::Collision2D&) { gateCollider.SetTrigger(true); };

    scene.Steps(60);
    EXPECT_LT(PhysicsScene::Y(ball), -1.0f);
    EXPECT_EQ(gateProbe.Count("CollisionEnter", "ball"), 1);
    EXPECT_EQ(gateProbe.Count("CollisionExit", "ball"), 1);
    EXPECT_EQ(gateProbe.Count("TriggerEnter", "ball"), 1);
    EXPECT_EQ(gateProbe.Count("TriggerExit", "ball"), 1);
    // The collision ended before the ball's turn to hear of it, so the ball only met the trigger.
    Probe& probe = PhysicsScene::ProbeOf(ball);
    EXPECT_EQ(probe.Count("CollisionEnter") + probe.Count("CollisionExit"), 0);
    EXPECT_EQ(probe.Count("TriggerEnter", "gate"), 1);
    EXPECT_EQ(probe.Count("TriggerExit", "gate"), 1);

    // Closing it again with the ball gone changes nothing for the ball.
    std::size_t heard = probe.events.size();
    gateCollider.SetTrigger(false);
    scene.Steps(5);
    EXPECT_EQ(probe.events.size(), heard);
}

TEST(ContactEvents, ABallInTheCornerOfAMultiSegmentEdgeMeetsTheColliderOnce) {
    PhysicsScene scene;
    scene.world.BeginBuild();
    GameObject& vee = scene.world.CreateObject("vee");
    vee.AddComponent<engine::EdgeCollider2D>().SetPoints({{-2, 2}, {0, 0}, {2, 2}});
    vee.AddComponent<Probe>();
    scene.world.EndBuild();
    GameObject& ball = scene.Ball("ball", {0.3f, 2}, 0.25f);

    scene.Steps(80);
    Probe& probe = PhysicsScene::ProbeOf(ball);
    EXPECT_NEAR(ball.Position().x, 0, 0.05f);  // settled in the corner, on both segments
    EXPECT_EQ(probe.Count("CollisionEnter", "vee"), 1);
    EXPECT_EQ(probe.Count("CollisionExit", "vee"), 0);
    vee.SetActive(false);
    EXPECT_EQ(probe.Count("CollisionExit", "vee"), 1);
}

TEST(ContactEvents, RebuildingShapesKeepsATouchThatGoesOnAndEndsOneThatDoesNot) {
    PhysicsScene scene;
    scene.Box("floor", {0, 0}, {10, 1});
    GameObject& ball = scene.Ball("ball", {0, 1.0f});
    auto& circle = *ball.GetComponent<engine::CircleCollider2D>();
    Probe& probe = PhysicsScene::ProbeOf(ball);
    scene.Steps(10);
    ASSERT_EQ(probe.Count("CollisionEnter"), 1);

    circle.SetRadius(0.55f);
    ball.SetLocalScale({1.2f, 1.2f, 1});
    scene.Steps(10);
    EXPECT_EQ(probe.Count("CollisionEnter"), 1);
    EXPECT_EQ(probe.Count("CollisionExit"), 0);
    EXPECT_NEAR(PhysicsScene::Y(ball), 0.5f + 0.55f * 1.2f, 0.02f);  // the bigger ball stands taller

    circle.SetOffset({0, 2});  // the shape now hangs 2.4 units above the object
    scene.Steps(1);
    EXPECT_EQ(probe.Count("CollisionExit"), 1);
    scene.Steps(60);
    EXPECT_EQ(probe.Count("CollisionEnter"), 2);
}

// A handler that rebuilds a collider sets its pairs aside until the next step tells whether they
// still touch; the event being delivered still reaches the other side, and the touch carries on.
TEST(ContactEvents, AnEnterHandlerThatRebuildsTheOtherColliderStillTellsItsSide) {
    PhysicsScene scene;
    GameObject& floor = scene.Box("floor", {0, 0}, {10, 1});  // older than the ball: told first
    GameObject& ball = scene.Ball("ball", {0, 1.0f});
    auto& circle = *ball.GetComponent<engine::CircleCollider2D>();
    PhysicsScene::ProbeOf(floor).onCollisionEnter = [&](const engine::Collision2D&) {
        circle.SetRadius(0.52f);
    };
    Probe& probe = PhysicsScene::ProbeOf(ball);
    scene.Steps(10);
    EXPECT_EQ(probe.Count("CollisionEnter", "floor"), 1);
    EXPECT_GE(probe.Count("CollisionStay", "floor"), 5);
    EXPECT_EQ(probe.Count("CollisionExit"), 0);
    EXPECT_EQ(PhysicsScene::ProbeOf(floor).Count("CollisionEnter"), 1);
}

TEST(ContactEvents, EventsAlsoReachTheRigidbodysObjectWhenTheColliderSitsOnAChild) {
    PhysicsScene scene;
    GameObject& floor = scene.Box("floor", {0, 0}, {10, 1});
    scene.world.BeginBuild();
    GameObject& body = scene.world.CreateObject("body");
    body.SetPosition({0, 2, 0});
    body.AddComponent<engine::Rigidbody2D>();
    body.AddComponent<Probe>();
    GameObject& shape = scene.world.CreateObject("shape", &body);
    shape.SetLocalPosition({0, -0.5f, 0});
    shape.AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
    shape.AddComponent<Probe>();
    scene.world.EndBuild();

    scene.Steps(40);
    EXPECT_EQ(PhysicsScene::ProbeOf(body).Count("CollisionEnter", "floor"), 1);
    EXPECT_EQ(PhysicsScene::ProbeOf(shape).Count("CollisionEnter", "floor"), 1);
    EXPECT_EQ(PhysicsScene::ProbeOf(floor).Count("CollisionEnter", "shape"), 1);  // named after the collider
    EXPECT_NEAR(PhysicsScene::Y(body), 0.5f + 0.25f + 0.5f, 0.02f);
}

TEST(ContactEvents, ACollisionTellsEachSideTheOtherAndPointsTheNormalAtItself) {
    PhysicsScene scene;
    GameObject& floor = scene.Box("floor", {0, 0}, {10, 1});
    GameObject& ball = scene.Ball("ball", {0, 3}, 0.5f);
    engine::Collision2D atBall, atFloor;
    PhysicsScene::ProbeOf(ball).onCollisionEnter = [&](const engine::Collision2D& c) { atBall = c; };
    PhysicsScene::ProbeOf(floor).onCollisionEnter = [&](const engine::Collision2D& c) { atFloor = c; };
    scene.Steps(40);

    auto* ballBody = ball.GetComponent<engine::Rigidbody2D>();
    ASSERT_EQ(atBall.gameObject, &floor);
    EXPECT_EQ(atBall.rigidbody, nullptr);
    EXPECT_EQ(atBall.ownRigidbody, ballBody);
    EXPECT_EQ(atBall.ownCollider, ball.GetComponent<engine::Collider2D>());
    EXPECT_NEAR(atBall.Normal().y, 1, 1e-3f);
    EXPECT_GT(atBall.RelativeVelocity().y, 5);  // it hit at about sqrt(2 g 2) = 6.3 units/s
    ASSERT_GE(atBall.PointCount(), 1);
    EXPECT_NEAR(atBall.Point(0).y, 0.5f, 0.05f);

    ASSERT_EQ(atFloor.gameObject, &ball);
    EXPECT_EQ(atFloor.rigidbody, ballBody);
    EXPECT_NEAR(atFloor.Normal().y, -1, 1e-3f);
    EXPECT_NEAR(atFloor.RelativeVelocity().y, -atBall.RelativeVelocity().y, 1e-4f);
}

TEST(ContactEvents, StaysTurnedOnMidContactStartAndTurnedOffStop) {
    PhysicsScene scene;
    GameObject& floor = scene.Box("floor", {0, 0}, {10, 1});
    GameObject& ball = scene.Ball("ball", {0, 1.5f}, 0.25f);
    PhysicsScene::BodyOf(ball).SetSleepingAllowed(false);  // a sleeping pair takes no stays anyway
    auto& ballCollider = *ball.GetComponent<engine::Collider2D>();
    ballCollider.SetStayEvents(false);
    floor.GetComponent<engine::Collider2D>()->SetStayEvents(false);
    scene.Steps(40);
    Probe& probe = PhysicsScene::ProbeOf(ball);
    EXPECT_EQ(probe.Count("CollisionEnter"), 1);
    EXPECT_EQ(probe.Count("CollisionStay"), 0);
    ballCollider.SetStayEvents(true);
    scene.Steps(5);
    EXPECT_EQ(probe.Count("CollisionStay"), 5);
    EXPECT_EQ(PhysicsScene::ProbeOf(floor).Count("CollisionStay"), 0);
    ballCollider.SetStayEvents(false);
    scene.Steps(5);
    EXPECT_EQ(probe.Count("CollisionStay"), 5);
}

// The crate's collider moves from its own static body to the rigidbody added under it, its pair with
// the ball set aside meanwhile: the pair carries on, and its stays name the new body.
TEST(ContactEvents, APairCarriesOnWhenAColliderMovesToARigidbodyAddedUnderIt) {
    PhysicsScene scene;
    scene.Box("floor", {0, 0}, {10, 1});
    GameObject& crate = scene.Box("crate", {0, 1}, {1, 1});
    GameObject& ball = scene.Ball("ball", {0, 2}, 0.25f);
    PhysicsScene::BodyOf(ball).SetSleepingAllowed(false);
    scene.Steps(40);
    scene.world.BeginBuild();
    auto& body = crate.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::BodyType2D::Kinematic);
    scene.world.EndBuild();
    engine::Rigidbody2D* told = nullptr;
    struct Watch : engine::Component {
        engine::Rigidbody2D** told;
        void OnCollisionStay2D(const engine::Collision2D& c) override { *told = c.rigidbody; }
    };
    ball.AddComponent<Watch>().told = &told;
    scene.Steps(10);
    const Probe& probe = PhysicsScene::ProbeOf(ball);
    EXPECT_EQ(probe.Count("CollisionEnter", "crate"), 1);
    EXPECT_EQ(probe.Count("CollisionExit", "crate"), 0);
    EXPECT_EQ(told, &body);
}
