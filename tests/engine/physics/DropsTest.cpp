// Circles on drop layers, moved by the drop solver instead of Box2D, seen through the public physics
// API: they must keep to the walls, come to rest, report their contacts as any collider does, wake
// when what holds them goes, and push back on the Box2D bodies they carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PhysicsScene.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int DROP_LAYER = 10;
constexpr int OTHER_DROP_LAYER = 11;
constexpr int BOX2D_LAYER = 3;
constexpr float RADIUS = 0.08f;
constexpr float HALF_WIDTH = 1.0f;  // inside the container

struct Drops : ::testing::Test {
    PhysicsScene scene;

    Drops() { scene.physics.SetDrops(1u << DROP_LAYER | 1u << OTHER_DROP_LAYER, 3, 2); }

    void Container() {
        scene.Box("floor", {0, -0.25f}, {2 * HALF_WIDTH + 1, 0.5f});
        scene.Box("left", {-HALF_WIDTH - 0.25f, 2}, {0.5f, 4});
        scene.Box("right", {HALF_WIDTH + 0.25f, 2}, {0.5f, 4});
    }

    GameObject& Drop(Vec2 at, int layer = DROP_LAYER) {
        GameObject& drop = scene.Ball("drop", at, RADIUS);
        drop.SetLayer(layer);
        return drop;
    }

    // Rows of drops just apart, bottom up from `bottom`.
    std::vector<GameObject*> Rows(int rows, float bottom = RADIUS * 1.05f) {
        std::vector<GameObject*> drops;
        const float step = 2.1f * RADIUS;
        for (int row = 0; row < rows; ++row)
            for (float x = -HALF_WIDTH + RADIUS * 1.1f + (row % 2) * RADIUS; x < HALF_WIDTH - RADIUS;
                 x += step)
                drops.push_back(&Drop({x, bottom + row * step * 0.9f}));
        return drops;
    }

    // Each live drop's contacts told open (enters less exits) against those it touches by geometry,
    // a hair either way: the walls count within the solver's slop, and a touch of two drops lasts
    // until they are a tenth of a radius apart. Returns the mismatches.
    static int OpenContactMismatches(const std::vector<GameObject*>& drops) {
        const float hair = 0.02f * RADIUS;
        const float kept = 0.1f * RADIUS;
        int mismatches = 0;
        for (GameObject* d : drops) {
            if (!d || !d->ActiveInHierarchy() || !PhysicsScene::BodyOf(*d).Simulated()) continue;
            Vec2 at = d->Position().XY();
            int sure = 0, maybe = 0;
            for (GameObject* e : drops) {
                if (!e || e == d || !e->ActiveInHierarchy() || !PhysicsScene::BodyOf(*e).Simulated())
                    continue;
                float gap = Vec2::Distance(at, e->Position().XY()) - 2 * RADIUS;
                sure += gap < -hair;
                maybe += gap < kept + hair;
            }
            for (float wallGap : {at.y - RADIUS, HALF_WIDTH - RADIUS - std::fabs(at.x)}) {
                sure += wallGap < -hair;
                maybe += wallGap < hair;
            }
            const Probe& probe = PhysicsScene::ProbeOf(*d);
            int open = probe.Count("CollisionEnter") - probe.Count("CollisionExit");
            mismatches += open < sure || open > maybe;
        }
        return mismatches;
    }

    static int Asleep(const std::vector<GameObject*>& drops) {
        return static_cast<int>(std::count_if(
            drops.begin(), drops.end(), [](GameObject* d) { return !PhysicsScene::BodyOf(*d).IsAwake(); }));
    }
};

TEST_F(Drops, APileStaysInsideKeepsItsShapeAndComesToRestWithoutLosingItsContacts) {
    Container();
    std::vector<GameObject*> drops = Rows(12);
    scene.Steps(60);
    float lowest = 1e9f, deepest = 0;
    for (GameObject* d : drops) lowest = std::min(lowest, d->Position().y);
    for (std::size_t i = 0; i < drops.size(); ++i)
        for (std::size_t j = i + 1; j < drops.size(); ++j)
            deepest = std::max(
                deepest, 2 * RADIUS - Vec2::Distance(drops[i]->Position().XY(), drops[j]->Position().XY()));
    EXPECT_GT(lowest, RADIUS * 0.9f);
    EXPECT_LT(deepest, 0.5f * RADIUS);
    for (GameObject* d : drops) EXPECT_LT(std::fabs(d->Position().x), HALF_WIDTH);

    // At rest the drops stay put and their pairs stay touching: no exits, no new enters.
    scene.Steps(100);
    int pairs = scene.physics.TouchingPairCount();
    Probe& probe = PhysicsScene::ProbeOf(*drops[0]);
    int enters = probe.Count("CollisionEnter"), exits = probe.Count("CollisionExit");
    std::vector<Vec2> before;
    for (GameObject* d : drops) before.push_back(d->Position().XY());
    scene.Steps(20);
    for (std::size_t i = 0; i < drops.size(); ++i)
        EXPECT_LT(Vec2::Distance(drops[i]->Position().XY(), before[i]), 0.05f * RADIUS);
    EXPECT_EQ(scene.physics.TouchingPairCount(), pairs);
    EXPECT_EQ(probe.Count("CollisionEnter"), enters);
    EXPECT_EQ(probe.Count("CollisionExit"), exits);
}

TEST_F(Drops, DropsTakenOutOfAPileEndTheirPairsAndTheOthersKeepTheirs) {
    GameObject& faller = Drop({0, 1000});  // first in the list, touching nothing
    Container();
    std::vector<GameObject*> drops = Rows(8);
    scene.Box("shelf", {0, 3}, {0.5f, 0.1f});
    GameObject& onShelf = Drop({0, 3.2f});  // last in the list
    scene.Steps(80);
    EXPECT_EQ(OpenContactMismatches(drops), 0);

    // Its place in the list goes to the last drop, whose contact must carry on.
    scene.world.Destroy(&faller);
    scene.Steps(2);
    EXPECT_EQ(OpenContactMismatches(drops), 0);
    const Probe& shelved = PhysicsScene::ProbeOf(onShelf);
    EXPECT_EQ(shelved.Count("CollisionEnter", "shelf") - shelved.Count("CollisionExit", "shelf"), 1);

    // Out of the pile in three ways, from the start of the list too.
    for (std::size_t i : {0u, 1u, 17u, 30u}) {
        scene.world.Destroy(drops[i]);
        drops[i] = nullptr;
    }
    drops[5]->SetActive(false);
    PhysicsScene::BodyOf(*drops[40]).SetSimulated(false);
    scene.Steps(40);
    EXPECT_EQ(OpenContactMismatches(drops), 0);
}

TEST_F(Drops, OpeningTheFloorUnderASleepingPileLetsAllOfItFall) {
    Container();
    GameObject& gate = scene.Box("gate", {0, 1}, {2 * HALF_WIDTH, 0.1f});
    std::vector<GameObject*> drops = Rows(6, 1.05f + RADIUS * 1.05f);
    scene.Steps(60);
    for (GameObject* d : drops) PhysicsScene::BodyOf(*d).Sleep();
    scene.Steps(5);
    ASSERT_EQ(Asleep(drops), static_cast<int>(drops.size()));
    // A sleeping pile takes no stays.
    auto stays = [&] {
        int n = 0;
        for (GameObject* d : drops) n += PhysicsScene::ProbeOf(*d).Count("CollisionStay");
        return n;
    };
    int staysAsleep = stays();
    scene.Steps(3);
    EXPECT_EQ(stays(), staysAsleep);
    gate.GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    scene.Steps(60);
    for (GameObject* d : drops) EXPECT_LT(d->Position().y, 1.0f);
}

// Drops that hear nothing of their own layer: their touches are in the drops' lists alone, and
// through those a pile of them still sleeps and wakes as one. The table is checked against by a
// report after a rebuild elsewhere (a shelf under another drop) and must not lose them.
struct QuietPile : Drops {
    GameObject* gate = nullptr;
    std::vector<GameObject*> drops;

    void Asleep() {
        Container();
        gate = &scene.Box("gate", {0, 1}, {2 * HALF_WIDTH, 0.1f});
        drops = Rows(6, 1.05f + RADIUS * 1.05f);
        for (GameObject* d : drops) d->GetComponent<engine::Collider2D>()->SetOwnLayerContacts(false);
        scene.Steps(60);
        for (GameObject* d : drops) PhysicsScene::BodyOf(*d).Sleep();
        scene.Steps(5);
        ASSERT_EQ(Drops::Asleep(drops), static_cast<int>(drops.size()));
    }
};

TEST_F(QuietPile, FallsWholeWhenItsFloorGoesAfterAReportAgainstTheTable) {
    ASSERT_NO_FATAL_FAILURE(Asleep());
    GameObject& shelf = scene.Box("shelf", {0.5f, 0.3f}, {0.3f, 0.05f});
    Drop({0.5f, 0.325f + RADIUS});
    scene.Steps(10);
    shelf.GetComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.05f});  // rebuilt: its pair set aside
    scene.Steps(3);
    ASSERT_EQ(Drops::Asleep(drops), static_cast<int>(drops.size()));
    gate->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    scene.Steps(60);
    for (GameObject* d : drops) EXPECT_LT(d->Position().y, 1.0f);
}

TEST_F(QuietPile, ADropTakenOutWakesAllItHeldThroughUntoldTouches) {
    ASSERT_NO_FATAL_FAILURE(Asleep());
    scene.world.Destroy(drops.back());  // on top: nothing rests on the gate through it
    drops.pop_back();
    scene.Steps(2);  // gone after the first; the next wakes the pile before anything moves
    EXPECT_EQ(Drops::Asleep(drops), 0);
}

TEST_F(Drops, ContactsAndTriggersReachBothSidesAsForAnyCollider) {
    scene.Box("floor", {0, -0.25f}, {4, 0.5f});
    GameObject& area = scene.Box("area", {0, 1}, {1, 0.2f}, true);
    GameObject& a = Drop({0, 1.5f});
    GameObject& b = Drop({0.05f, 2.5f});
    scene.Steps(80);
    Probe& pa = PhysicsScene::ProbeOf(a);
    EXPECT_EQ(pa.Count("TriggerEnter", "area"), 1);
    EXPECT_EQ(pa.Count("TriggerExit", "area"), 1);
    EXPECT_EQ(PhysicsScene::ProbeOf(area).Count("TriggerEnter", "drop"), 2);
    EXPECT_EQ(pa.Count("CollisionEnter", "floor"), 1);
    EXPECT_EQ(PhysicsScene::ProbeOf(b).Count("CollisionEnter", "drop"), 1);
    EXPECT_GE(pa.Count("CollisionEnter", "drop"), 1);

    // Leaving the simulation tells the exits at once.
    PhysicsScene::BodyOf(b).SetSimulated(false);
    EXPECT_EQ(pa.Count("CollisionExit", "drop"), pa.Count("CollisionEnter", "drop"));
}

// A large drop ringed by small ones touches more of them than the contact lists first make room for:
// each ring drop's enter, and later its exit, still reaches both sides once.
TEST_F(Drops, ADropTouchingManyOthersHearsEachOnceAndEachEnd) {
    scene.physics.SetGravity({0, 0});
    constexpr float BIG = 0.4f;
    constexpr int RING = 14;
    GameObject& hub = scene.Ball("hub", {0, 0}, BIG);  // the smallest id: every pair is listed under it
    hub.SetLayer(DROP_LAYER);
    std::vector<GameObject*> ring;
    for (int i = 0; i < RING; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / RING;
        float reach = BIG + RADIUS - 0.005f;
        ring.push_back(&Drop({reach * std::cos(angle), reach * std::sin(angle)}));
    }
    scene.Steps(5);
    const Probe& hubProbe = PhysicsScene::ProbeOf(hub);
    EXPECT_EQ(hubProbe.Count("CollisionEnter", "drop"), RING);
    EXPECT_EQ(hubProbe.Count("CollisionExit", "drop"), 0);
    for (GameObject* d : ring) EXPECT_EQ(PhysicsScene::ProbeOf(*d).Count("CollisionEnter", "hub"), 1);

    // Every other ring drop pulled away ends those pairs only.
    for (int i = 0; i < RING; i += 2) ring[static_cast<std::size_t>(i)]->SetPosition({10.0f + i, 10});
    scene.Steps(5);
    EXPECT_EQ(hubProbe.Count("CollisionEnter", "drop"), RING);
    EXPECT_EQ(hubProbe.Count("CollisionExit", "drop"), RING / 2);
    for (int i = 0; i < RING; ++i)
        EXPECT_EQ(PhysicsScene::ProbeOf(*ring[static_cast<std::size_t>(i)]).Count("CollisionExit", "hub"),
                  i % 2 == 0 ? 1 : 0);
}

// Two drops that part by less than a tenth of a radius still touch: no Exit, and no Enter when they
// close again. Parted further, they hear the Exit. A third drop leaving meanwhile has the touches
// checked against the pair table instead of the last step's lists: the kept touch survives that.
TEST_F(Drops, ATouchOutlastsAHairsGapAndEndsBeyondIt) {
    scene.physics.SetGravity({0, 0});
    GameObject& a = Drop({0, 0});
    GameObject& b = scene.Ball("b", {2 * RADIUS - 0.005f, 0}, RADIUS);
    b.SetLayer(DROP_LAYER);
    GameObject& c = scene.Ball("c", {-2 * RADIUS + 0.005f, 0}, RADIUS);
    c.SetLayer(DROP_LAYER);
    scene.Steps(3);
    const Probe& probe = PhysicsScene::ProbeOf(a);
    ASSERT_EQ(probe.Count("CollisionEnter", "b"), 1);
    ASSERT_EQ(probe.Count("CollisionEnter", "c"), 1);
    auto part = [&](float gap) {
        b.SetPosition({a.Position().x + 2 * RADIUS + gap, a.Position().y, 0});
        PhysicsScene::BodyOf(b).SetVelocity({});
        scene.Steps(2);
    };
    part(0.07f * RADIUS);
    part(-0.005f);
    part(0.07f * RADIUS);
    EXPECT_EQ(probe.Count("CollisionExit", "b"), 0);
    EXPECT_EQ(probe.Count("CollisionEnter", "b"), 1);
    PhysicsScene::BodyOf(c).SetSimulated(false);
    EXPECT_EQ(probe.Count("CollisionExit", "c"), 1);
    part(0.07f * RADIUS);
    EXPECT_EQ(probe.Count("CollisionExit", "b"), 0);
    part(0.2f * RADIUS);
    EXPECT_EQ(probe.Count("CollisionExit", "b"), 1);
    EXPECT_EQ(PhysicsScene::ProbeOf(b).Count("CollisionExit", "drop"), 1);
    part(0.2f * RADIUS);
    EXPECT_EQ(probe.Count("CollisionExit", "b"), 1);
}

// A drop that ignores its own kind takes no stays from drops on its own layer, and takes them again
// from one that moves to another layer, even where the other side takes none; the floor's go on.
TEST_F(Drops, ADropWithOwnLayerStaysOffHearsThemOnlyFromOtherLayers) {
    scene.Box("floor", {0, -0.25f}, {4, 0.5f});
    GameObject& a = Drop({0, RADIUS});
    GameObject& b = Drop({1.9f * RADIUS, RADIUS});
    for (GameObject* d : {&a, &b}) PhysicsScene::BodyOf(*d).SetSleepingAllowed(false);
    a.GetComponent<engine::Collider2D>()->SetOwnLayerStays(false);
    b.GetComponent<engine::Collider2D>()->SetStayEvents(false);  // the pair then takes none at all
    Probe& pa = PhysicsScene::ProbeOf(a);
    Probe& pb = PhysicsScene::ProbeOf(b);
    scene.Steps(20);
    EXPECT_EQ(pa.Count("CollisionEnter", "drop"), 1);
    EXPECT_EQ(pa.Count("CollisionStay", "drop"), 0);
    EXPECT_GT(pa.Count("CollisionStay", "floor"), 10);
    EXPECT_EQ(pb.Count("CollisionStay", "drop"), 0);

    b.SetLayer(OTHER_DROP_LAYER);
    scene.Steps(10);
    EXPECT_EQ(pa.Count("CollisionExit", "drop"), 0);
    EXPECT_GE(pa.Count("CollisionStay", "drop"), 8);
    a.SetLayer(OTHER_DROP_LAYER);
    int stays = pa.Count("CollisionStay", "drop");
    scene.Steps(10);
    EXPECT_EQ(pa.Count("CollisionStay", "drop"), stays);
}

// Drops that ignore their own layer hear nothing of one another while they share it, the floor's
// events going on; one that moves to another layer while they touch is told Enter at the step
// after, on both sides, then stays and the Exit. A pair where one side still hears its own layer is
// told as before.
TEST_F(Drops, DropsIgnoringTheirOwnLayerHearEachOtherOnlyOnceTheirLayersDiffer) {
    scene.Box("floor", {0, -0.25f}, {4, 0.5f});
    GameObject& a = Drop({0, RADIUS});
    GameObject& b = scene.Ball("b", {1.9f * RADIUS, RADIUS}, RADIUS);
    GameObject& c = scene.Ball("c", {-1.9f * RADIUS, RADIUS}, RADIUS);
    for (GameObject* d : {&b, &c}) d->SetLayer(DROP_LAYER);
    for (GameObject* d : {&a, &b, &c}) PhysicsScene::BodyOf(*d).SetSleepingAllowed(false);
    for (GameObject* d : {&a, &b}) d->GetComponent<engine::Collider2D>()->SetOwnLayerContacts(false);
    Probe& pa = PhysicsScene::ProbeOf(a);
    Probe& pb = PhysicsScene::ProbeOf(b);
    scene.Steps(20);
    for (const char* kind : {"CollisionEnter", "CollisionStay", "CollisionExit"}) {
        EXPECT_EQ(pa.Count(kind, "b"), 0) << kind;
        EXPECT_EQ(pb.Count(kind, "drop"), 0) << kind;
    }
    EXPECT_EQ(pa.Count("CollisionEnter", "c"), 1);  // c still hears its own layer
    EXPECT_GT(pa.Count("CollisionStay", "floor"), 10);

    b.SetLayer(OTHER_DROP_LAYER);
    scene.Steps(1);
    EXPECT_EQ(pa.Count("CollisionEnter", "b"), 1);
    EXPECT_EQ(pb.Count("CollisionEnter", "drop"), 1);
    scene.Steps(5);
    EXPECT_EQ(pa.Count("CollisionEnter", "b"), 1);
    EXPECT_GE(pa.Count("CollisionStay", "b"), 4);
    b.SetPosition({2, RADIUS, 0});
    scene.Steps(2);
    EXPECT_EQ(pa.Count("CollisionExit", "b"), 1);
    EXPECT_EQ(pb.Count("CollisionExit", "drop"), 1);
}

// Handlers of drops' stays end pairs of the same delivery, at either end of a row: the pairs they
// end hear their exits at once, what they read of an ended touch is empty, and the other pairs go on.
TEST_F(Drops, StayHandlersThatEndPairsMidDeliveryStopOnlyThosePairs) {
    Container();
    std::vector<GameObject*> drops = Rows(3);
    scene.Steps(10);
    Probe& left = PhysicsScene::ProbeOf(*drops.front());
    Probe& right = PhysicsScene::ProbeOf(*drops[drops.size() / 3 - 1]);  // the first row's last
    ASSERT_GT(left.Count("CollisionStay", "drop"), 0);
    ASSERT_GT(right.Count("CollisionStay", "drop"), 0);

    // One handler deactivates the other drop, so its pairs end at once, this one among them; the
    // other marks the other drop for destruction at the end of the frame.
    GameObject* deactivated = nullptr;
    GameObject* destroyed = nullptr;
    int pointsAfter = -1;
    left.onCollisionStay = [&](const engine::Collision2D& c) {
        if (deactivated || c.gameObject->Name() != "drop") return;
        deactivated = c.gameObject;
        deactivated->SetActive(false);
        pointsAfter = c.PointCount();
    };
    right.onCollisionStay = [&](const engine::Collision2D& c) {
        if (destroyed || c.gameObject->Name() != "drop") return;
        destroyed = c.gameObject;
        scene.world.Destroy(destroyed);
    };
    const int staysBefore = left.Count("CollisionStay") + right.Count("CollisionStay");
    scene.Steps(1);
    ASSERT_NE(deactivated, nullptr);
    ASSERT_NE(destroyed, nullptr);
    EXPECT_EQ(pointsAfter, 0);
    std::replace(drops.begin(), drops.end(), destroyed, static_cast<GameObject*>(nullptr));
    EXPECT_EQ(OpenContactMismatches(drops), 0);

    scene.Steps(2);
    EXPECT_GT(left.Count("CollisionStay") + right.Count("CollisionStay"), staysBefore + 2);
    EXPECT_EQ(OpenContactMismatches(drops), 0);
}

TEST_F(Drops, LayersDecideWhatMeetsAndAMovedLayerHandsTheDropToBox2D) {
    scene.physics.SetLayerCollision(DROP_LAYER, OTHER_DROP_LAYER, false);
    scene.Box("floor", {0, -0.25f}, {4, 0.5f});
    GameObject& low = Drop({0, RADIUS});
    GameObject& high = Drop({0, 0.5f}, OTHER_DROP_LAYER);
    scene.Steps(50);
    EXPECT_NEAR(Vec2::Distance(low.Position().XY(), high.Position().XY()), 0, 0.02f);  // one inside the other

    high.SetLayer(BOX2D_LAYER);  // not a drop layer: Box2D now, and it collides with the drop
    scene.Steps(50);
    EXPECT_GT(Vec2::Distance(low.Position().XY(), high.Position().XY()), 1.8f * RADIUS);
}

TEST_F(Drops, ABodyOnThePileIsHeldUpAndAForcePushesADrop) {
    Container();
    std::vector<GameObject*> drops = Rows(4);
    scene.world.BeginBuild();
    GameObject& plank = scene.world.CreateObject("plank");
    plank.SetPosition({0, 1, 0});
    plank.SetLayer(BOX2D_LAYER);
    plank.AddComponent<engine::Rigidbody2D>().SetMass(
        0.05f);  // a few drops heavy, lighter than its bulk of them
    plank.AddComponent<engine::BoxCollider2D>().SetSize({1, 0.1f});
    scene.world.EndBuild();
    scene.Steps(100);
    EXPECT_GT(plank.Position().y, 6 * RADIUS);  // on the fourth row, not sunk into the pile

    GameObject& drop = *drops.back();  // the top row's last, clear of the plank
    float y = drop.Position().y;
    PhysicsScene::BodyOf(drop).AddForce({0, 5});
    scene.Steps(1);
    EXPECT_GT(drop.Position().y, y);
}

// Between steps a drop's state is the solver's: the body answers with it, and what code changes on
// the body is what the next step starts from, also for drops renumbered when one leaves the solver.
TEST_F(Drops, ABodyAnswersWithTheSolversStateAndItsChangesReachTheNextStep) {
    std::vector<GameObject*> drops;
    for (int i = 0; i < 3; ++i) {
        drops.push_back(&Drop({0, 2.0f * static_cast<float>(i)}));
        PhysicsScene::BodyOf(*drops.back()).SetGravityScale(0);
        PhysicsScene::BodyOf(*drops.back()).SetVelocity({static_cast<float>(i + 1), 0});
    }
    scene.Steps(5);
    for (GameObject* d : drops) {
        engine::Rigidbody2D& body = PhysicsScene::BodyOf(*d);
        EXPECT_NEAR(body.Position().x, d->Position().x, 1e-5f);
        EXPECT_NEAR(d->GetComponent<engine::CircleCollider2D>()->Bounds().Center().x, d->Position().x, 1e-5f);
        EXPECT_TRUE(body.IsAwake());
    }
    EXPECT_NEAR(PhysicsScene::BodyOf(*drops[2]).Velocity().x, 3, 1e-4f);

    // The first leaves the solver, so the others move down its list; the second is turned around.
    PhysicsScene::BodyOf(*drops[0]).SetSimulated(false);
    PhysicsScene::BodyOf(*drops[1]).SetVelocity({-2, 0});
    PhysicsScene::BodyOf(*drops[1]).SetGravityScale(1);
    std::vector<float> x;
    for (GameObject* d : drops) x.push_back(d->Position().x);
    scene.Steps(5);
    const float seconds = 5 * static_cast<float>(PhysicsScene::STEP);
    EXPECT_FLOAT_EQ(drops[0]->Position().x, x[0]);
    EXPECT_NEAR(drops[1]->Position().x, x[1] - 2 * seconds, 1e-3f);
    EXPECT_LT(PhysicsScene::BodyOf(*drops[1]).Velocity().y, 0);  // falls now
    EXPECT_NEAR(drops[2]->Position().x, x[2] + 3 * seconds, 1e-3f);

    // Put to sleep, it stays asleep and where it is; woken, it moves on.
    engine::Rigidbody2D& third = PhysicsScene::BodyOf(*drops[2]);
    third.Sleep();
    float asleepAt = drops[2]->Position().x;
    scene.Steps(3);
    EXPECT_FALSE(third.IsAwake());
    EXPECT_FLOAT_EQ(drops[2]->Position().x, asleepAt);
    third.WakeUp();
    third.SetVelocity({1, 0});
    scene.Steps(3);
    EXPECT_GT(drops[2]->Position().x, asleepAt);
}

}  // namespace
