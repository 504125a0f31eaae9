#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsScene.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float DROP_RADIUS = 0.08f;
constexpr float INNER_HALF_WIDTH = 1.5f;  // a 3 × 4 container
constexpr float INNER_HEIGHT = 4;
constexpr float WALL = 0.5f;    // thick walls: no continuous collision needed
constexpr float MAX_SPEED = 5;  // the game clamps drop speed to this every step

// The game's per-step speed limit, here on the drop itself.
struct SpeedLimit : engine::Component {
    void FixedUpdate() override {
        auto* body = GetComponent<engine::Rigidbody2D>();
        Vec2 v = body->Velocity();
        float speed = v.Length();
        if (speed > MAX_SPEED) body->SetVelocity(v * (MAX_SPEED / speed));
    }
};

void BuildContainer(PhysicsScene& scene) {
    float h = INNER_HEIGHT + 2;  // walls reach above the drops' spawn area
    scene.Box("floor", {0, -WALL / 2}, {2 * INNER_HALF_WIDTH + 2 * WALL, WALL});
    scene.Box("left", {-INNER_HALF_WIDTH - WALL / 2, h / 2}, {WALL, h});
    scene.Box("right", {INNER_HALF_WIDTH + WALL / 2, h / 2}, {WALL, h});
}

std::vector<GameObject*> PourDrops(PhysicsScene& scene, int count) {
    std::vector<GameObject*> drops;
    const float spacing = 2.2f * DROP_RADIUS;
    int columns = static_cast<int>((2 * INNER_HALF_WIDTH - 2 * DROP_RADIUS) / spacing);
    scene.world.BeginBuild();
    for (int i = 0; i < count; ++i) {
        GameObject& drop = scene.world.CreateObject("drop");
        float x = -INNER_HALF_WIDTH + 2 * DROP_RADIUS + (i % columns) * spacing;
        float y = 0.5f + (i / columns) * spacing;
        drop.SetPosition({x, y, 0});
        auto& body = drop.AddComponent<engine::Rigidbody2D>();
        // Thrown down and at the walls at the game's top speed.
        body.SetVelocity({i % 2 ? MAX_SPEED * 0.6f : -MAX_SPEED * 0.6f, -MAX_SPEED * 0.8f});
        auto& circle = drop.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(DROP_RADIUS);
        circle.SetFriction(0.1f);
        drop.AddComponent<SpeedLimit>();
        drops.push_back(&drop);
    }
    scene.world.EndBuild();
    return drops;
}

}  // namespace

TEST(Pile, HundredsOfDropsPouredIntoAThickWalledBoxStayInsideAndKeepTheirSize) {
    PhysicsScene scene;
    BuildContainer(scene);
    std::vector<GameObject*> drops = PourDrops(scene, 300);
    scene.Steps(100);

    int outside = 0;
    for (GameObject* drop : drops) {
        Vec2 p = drop->Position().XY();
        outside += std::fabs(p.x) > INNER_HALF_WIDTH || p.y < 0 || p.y > INNER_HEIGHT;
    }
    EXPECT_EQ(outside, 0);

    // The bottom of a deep pile must not squash: no two drops sink far into each other.
    float deepest = 0;
    for (std::size_t i = 0; i < drops.size(); ++i)
        for (std::size_t j = i + 1; j < drops.size(); ++j) {
            float gap = Vec2::Distance(drops[i]->Position().XY(), drops[j]->Position().XY());
            deepest = std::max(deepest, 2 * DROP_RADIUS - gap);
        }
    EXPECT_LT(deepest, 0.15f * DROP_RADIUS);
}
