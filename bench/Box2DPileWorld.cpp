// The same drops in plain Box2D 2.4 worlds, with no engine around them.
#include <box2d/box2d.h>

#include <vector>

#include "PileWorld.h"

namespace bench {
namespace {

// Game time covered by one Step call, whatever the number of substeps.
constexpr float STEP_SECONDS = 0.02f;
constexpr float GRAVITY = -9.81f;  // game units / s²

// Settings of one Box2D variant. metresPerUnit scales positions, sizes and gravity on the way in,
// and positions are divided by it on the way out, so callers work in game units throughout.
struct Box2DConfig {
    float metresPerUnit;
    int velocityIterations;
    int positionIterations;
    int substeps;
    bool continuous;
    bool thickWalls;
    bool allowSleep;
    float restitutionThreshold;  // m/s
};

// Box2D's own defaults, as its documentation and testbed use them.
Box2DConfig Defaults() {
    // In field order: 1 metre per unit, 8 velocity and 3 position iterations, one substep,
    // continuous collision on, the glass as a chain instead of boxes, sleeping on, and a bounce
    // threshold of 1 m/s.
    return {1, 8, 3, 1, true, false, true, 1};
}

// The b2World owns the bodies; _drops holds plain pointers to them in layout order and leaves the
// glass out.
class Box2DPileWorld final : public PileWorld {
public:
    Box2DPileWorld(const Box2DConfig& config, const DropLayout& layout)
        : _config(config), _world(b2Vec2(0, GRAVITY * config.metresPerUnit)) {
        _world.SetContinuousPhysics(config.continuous);
        _world.SetAllowSleeping(config.allowSleep);
        BuildGlass();
        BuildDrops(layout);
    }

    // Splits the fixed step evenly: 4 substeps would give h = 0.005 s. Box2D overwrites its
    // profile on every world step, so the times are added inside the loop. The solve figure
    // already contains the init, velocity, position and broadphase times, so adding them all
    // together would count those twice.
    void Step() override {
        float h = STEP_SECONDS / static_cast<float>(_config.substeps);
        for (int i = 0; i < _config.substeps; ++i) {
            _world.Step(h, _config.velocityIterations, _config.positionIterations);
            const b2Profile& p = _world.GetProfile();
            _phases.collide += p.collide;
            _phases.solve += p.solve;
            _phases.solveInit += p.solveInit;
            _phases.velocity += p.solveVelocity;
            _phases.position += p.solvePosition;
            _phases.broadphase += p.broadphase;
            _phases.toi += p.solveTOI;
        }
    }

    Phases PhaseTotals() const override { return _phases; }

    std::vector<engine::Vec2> DropPositions() const override {
        std::vector<engine::Vec2> out;
        for (const b2Body* body : _drops)
            out.push_back({body->GetPosition().x / _config.metresPerUnit,
                           body->GetPosition().y / _config.metresPerUnit});
        return out;
    }
    void ResetPhaseTotals() override {
        _phases = {};
        // Clearing puts the flag back to its default, so it has to be set after the reset.
        _phases.known = true;
    }

    int AwakeBodies() const override {
        int awake = 0;
        for (const b2Body* body : _drops) awake += body->IsAwake();
        return awake;
    }

    // Box2D counts a contact once two fixtures' bounding boxes overlap, so this can exceed the
    // number of touching pairs.
    int ContactCount() const override { return _world.GetContactCount(); }

private:
    b2Vec2 Metres(engine::Vec2 v) const { return {v.x * _config.metresPerUnit, v.y * _config.metresPerUnit}; }

    void BuildGlass() {
        b2BodyDef def;
        // A default body definition is static and sits at the origin, so the glass shapes can be
        // given in world coordinates.
        b2Body* glass = _world.CreateBody(&def);
        if (_config.thickWalls) {
            for (const GlassShape::Box& box : GlassShape::Boxes()) {
                b2PolygonShape shape;
                b2Vec2 half = Metres(box.size);
                // SetAsBox wants half extents, while `half` still holds the full size: a box 4 by
                // 2 metres is passed as 2 and 1.
                shape.SetAsBox(0.5f * half.x, 0.5f * half.y, Metres(box.centre), 0);
                glass->CreateFixture(&shape, 0);
            }
            return;
        }
        // Box2D's chains collide on the right of their walking direction: walk the outline backwards
        // so the inside of the glass is that side.
        std::vector<b2Vec2> points;
        for (engine::Vec2 p : GlassShape::InnerOutline()) points.insert(points.begin(), Metres(p));
        b2ChainShape chain;
        // The two extra points, one metre above each open end, are ghost vertices: they add no
        // wall, but tell Box2D how the outline continues so that collisions at the ends are
        // smooth.
        chain.CreateChain(points.data(), static_cast<int>(points.size()), points.front() + b2Vec2(0, 1),
                          points.back() + b2Vec2(0, 1));
        glass->CreateFixture(&chain, 0);
    }

    void BuildDrops(const DropLayout& layout) {
        const float m = _config.metresPerUnit;
        b2CircleShape circle;
        circle.m_radius = layout.material.radius * m;
        b2FixtureDef fixture;
        // CreateFixture clones the shape, so one circle and one definition serve all the drops.
        fixture.shape = &circle;
        // Density per square metre giving the same mass in kilograms as per square unit in the game.
        fixture.density = layout.material.density / (m * m);
        fixture.friction = layout.material.friction;
        fixture.restitution = layout.material.bounciness;
        // Impacts slower than this do not bounce, which lets a pile come to rest.
        fixture.restitutionThreshold = _config.restitutionThreshold;
        for (engine::Vec2 at : layout.Positions()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = Metres(at);
            b2Body* body = _world.CreateBody(&def);
            body->CreateFixture(&fixture);
            _drops.push_back(body);
        }
    }

    Box2DConfig _config;
    b2World _world;
    Phases _phases;
    std::vector<b2Body*> _drops;
};

}  // namespace

std::unique_ptr<PileWorld> MakeBox2DPileWorld(const DropLayout& layout) {
    return std::make_unique<Box2DPileWorld>(Defaults(), layout);
}

}  // namespace bench
