// The drop solver stepped alone on the physics figures' layout: the glass is a static Box2D body
// of thick boxes at the engine's scale, as a level's glass would be, and the drops are the solver's
// own. What it costs here is the solver's floor under the engine's layer.
#include "DropSolverWorld.h"

#include <box2d/box2d.h>

#include <array>

#include "engine/physics/DropSolver.h"

namespace bench {
namespace {

constexpr float STEP_SECONDS = 0.02f;
constexpr float GRAVITY = -9.81f;

// Converts the layout to metres once, in the constructor; after that the drops' state lives in
// _drops, which each Step hands to the solver, and DropPositions converts back to game units.
class DropSolverWorld final : public PileWorld {
public:
    // The Box2D world has no gravity and is never stepped: it only owns the glass. Gravity reaches
    // the drops through the solver call in Step.
    DropSolverWorld(const DropLayout& layout, int substeps, int sweeps) : _world(b2Vec2(0, 0)) {
        _settings.substeps = substeps;
        _settings.sweeps = sweeps;
        _settings.bounceSpeed = _metres;  // the engine's 1 unit/s
        _masks.fill(~0u);
        BuildGlass();
        // Density is per square game unit, so the mass takes the unscaled radius: 0.08 at density
        // 1 gives about 0.0201 kg.
        const float mass = layout.material.density * b2_pi * layout.material.radius * layout.material.radius;
        for (engine::Vec2 at : layout.Positions()) {
            engine::detail::SolverDrop drop;
            drop.position = {at.x * _metres, at.y * _metres};
            drop.radius = layout.material.radius * _metres;
            drop.inverseMass = 1 / mass;
            // A solid disc's inertia, half of mass times radius squared, here with the radius
            // already in metres to match the positions.
            drop.inverseInertia = 1 / (0.5f * mass * drop.radius * drop.radius);
            drop.friction = layout.material.friction;
            drop.restitution = layout.material.bounciness;
            _drops.push_back(drop);
        }
    }

    void Step() override {
        _solver.Step(_drops, _obstacles, _masks.data(), b2Vec2(0, GRAVITY * _metres), STEP_SECONDS,
                     _settings);
    }
    int AwakeBodies() const override { return static_cast<int>(_drops.size()); }
    // Adds touches between drops to touches with the glass, as the solver keeps them in two lists.
    int ContactCount() const override {
        return static_cast<int>(_solver.DropTouches().size() + _solver.ObstacleTouches().size());
    }
    std::vector<engine::Vec2> DropPositions() const override {
        std::vector<engine::Vec2> out;
        for (const engine::detail::SolverDrop& d : _drops)
            out.push_back({d.position.x / _metres, d.position.y / _metres});
        return out;
    }

private:
    void BuildGlass() {
        // A default body definition is static and at the origin, so each box's centre can serve
        // directly as its offset within the body.
        b2BodyDef def;
        b2Body* glass = _world.CreateBody(&def);
        for (const GlassShape::Box& box : GlassShape::Boxes()) {
            b2PolygonShape shape;
            // SetAsBox takes half extents, hence the 0.5 on sizes but not on centres.
            shape.SetAsBox(0.5f * box.size.x * _metres, 0.5f * box.size.y * _metres,
                           b2Vec2(box.centre.x * _metres, box.centre.y * _metres), 0);
            b2Fixture* fixture = glass->CreateFixture(&shape, 0);
            engine::detail::SolverObstacle obstacle;
            // Must be the fixture's own shape: CreateFixture clones the local one, which is gone
            // after this pass of the loop.
            obstacle.shape = fixture->GetShape();
            obstacle.body = glass;
            obstacle.friction = fixture->GetFriction();
            _obstacles.push_back(obstacle);
        }
    }

    float _metres = engine::PhysicsSettings{}.unitsToMetres;
    // Owns the body and shapes that _obstacles points to, so it has to live as long as they are
    // used.
    b2World _world;
    engine::detail::DropSolver _solver;
    engine::detail::DropSolverSettings _settings;
    std::array<std::uint32_t, 32> _masks{};
    std::vector<engine::detail::SolverDrop> _drops;
    std::vector<engine::detail::SolverObstacle> _obstacles;
};

}  // namespace

std::unique_ptr<PileWorld> MakeDropSolverWorld(const DropLayout& layout, int substeps, int sweeps) {
    return std::make_unique<DropSolverWorld>(layout, substeps, sweeps);
}

}  // namespace bench
