// The drops through the game's own physics layer, set up as the game sets up its physics and drops.
#include <string>
#include <vector>

#include "PileWorld.h"
#include "Report.h"
#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/LevelPhysics.h"

namespace bench {
namespace {

// Where the drops' parent sits: high enough that every drop in the glass has left its source, so the
// handler goes as far on each contact as the game's drop does in the glass.
constexpr float SOURCE_HEIGHT = 40;
constexpr float LEFT_SOURCE_DEPTH = -15;
constexpr float STEP_SECONDS = 0.02f;

// The work the game's drop does on every contact enter, stay and exit: nothing once it has joined
// the mix (as the drops piled in the glass have; it then takes no stays at all), otherwise its
// height against its source, the other object's tag and the other drop's kind. The falling drops
// here are all of one kind, so none joins and they keep their layer: every contact delivered takes
// the handler's longest path. Like the game's drop, it takes no stays with its own layer (its own
// kind), so the stays of the falling drops among themselves are not delivered.
class ContactHandler : public engine::Component {
public:
    int Type = 1;
    int Touches = 0;
    bool Idle = false;

    // As the game's drop does when it joins: it ignores its contacts from then on and asks for no
    // more stays.
    void MarkJoined() {
        _switch = true;
        Type = 3;
        if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetStayEvents(false);
    }

    void OnCollisionEnter2D(const engine::Collision2D& c) override { Touch(*c.gameObject); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Touch(*c.gameObject); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Touch(*c.gameObject); }

private:
    void Touch(engine::GameObject& other) {
        if (_switch || Idle) return;
        if (!(GetGameObject().LocalPosition().y < LEFT_SOURCE_DEPTH)) return;
        if (!other.CompareTag(TagName::WATER_DROP)) return;
        ContactHandler* drop = other.GetComponent<ContactHandler>();
        if (!drop) return;
        ++Touches;
        if (drop->Type == Type) return;
        _switch = true;
    }

    bool _switch = false;
};

class EnginePileWorld final : public PileWorld {
public:
    // weighed: settings other than the game's, whose iterations and substeps replace the levels' own.
    EnginePileWorld(const DropLayout& layout, const engine::PhysicsSettings& settings, bool weighed)
        : _physics(_world.AddSubsystem<engine::PhysicsWorld>(settings)) {
        // What every level scene sets as it is built: which layers touch, iterations, substeps.
        LevelPhysics::Configure(_physics);
        if (weighed) {
            _physics.SetIterations(settings.velocityIterations, settings.positionIterations);
            _physics.SetSubsteps(settings.substeps);
            // Any drop layers in the weighed settings stand for the levels' own; none leaves the
            // drops to Box2D, as before the drop solver.
            _physics.SetDrops(settings.dropLayers ? _physics.Settings().dropLayers : 0, settings.dropSubsteps,
                              settings.dropSweeps);
        }
        _world.BeginBuild();
        BuildGlass();
        BuildDrops(layout);
        _world.EndBuild();
    }

    void Step() override { _physics.FixedStep(_world, STEP_SECONDS); }

    int AwakeBodies() const override {
        int awake = 0;
        for (const engine::Rigidbody2D* body : _bodies) awake += body->IsAwake();
        return awake;
    }

    int ContactCount() const override { return _physics.ContactCount(); }
    double LastSolveMilliseconds() const override { return _physics.LastStepMicroseconds() / 1000.0; }
    const engine::PhysicsStepSplit* LastSplit() const override { return &_physics.LastStepSplit(); }

    double PutAwayMilliseconds() override {
        Stopwatch watch;
        for (engine::Rigidbody2D* body : _bodies) body->GetGameObject().SetActive(false);
        return watch.Milliseconds();
    }

    std::vector<engine::Vec2> DropPositions() const override {
        std::vector<engine::Vec2> out;
        for (const engine::Rigidbody2D* body : _bodies) out.push_back(body->GetGameObject().Position().XY());
        return out;
    }

private:
    void BuildGlass() {
        engine::GameObject& glass = _world.CreateObject("Glass");
        glass.SetTag(std::string(TagName::GLASS));
        int part = 0;
        for (const GlassShape::Box& box : GlassShape::Boxes()) {
            engine::GameObject& wall = _world.CreateObject("Wall" + std::to_string(part++), &glass);
            wall.SetTag(std::string(TagName::GLASS));
            wall.SetPosition({box.centre.x, box.centre.y, 0});
            wall.AddComponent<engine::BoxCollider2D>().SetSize(box.size);
        }
    }

    void BuildDrops(const DropLayout& layout) {
        engine::GameObject& root = _world.CreateObject("RootA");
        root.SetPosition({0, SOURCE_HEIGHT, 0});
        for (engine::Vec2 at : layout.Positions()) {
            engine::GameObject& drop = _world.CreateObject("WaterA", &root);
            drop.SetTag(std::string(TagName::WATER_DROP));
            drop.SetLayer(layout.phase == DropPhase::Pile ? LayerNo::WATER_3 : LayerNo::WATER_1);
            drop.SetPosition({at.x, at.y, 0});
            _bodies.push_back(&drop.AddComponent<engine::Rigidbody2D>());
            auto& circle = drop.AddComponent<engine::CircleCollider2D>();
            circle.SetRadius(layout.material.radius);
            circle.SetDensity(layout.material.density);
            circle.SetFriction(layout.material.friction);
            circle.SetBounciness(layout.material.bounciness);
            circle.SetOwnLayerContacts(false);  // as the game's drop
            auto& handler = drop.AddComponent<ContactHandler>();
            handler.Idle = layout.idleHandlers;
            if (layout.phase == DropPhase::Pile) handler.MarkJoined();
        }
    }

    engine::World _world;
    engine::PhysicsWorld& _physics;
    std::vector<engine::Rigidbody2D*> _bodies;
};

}  // namespace

std::unique_ptr<PileWorld> MakeEnginePileWorld(const DropLayout& layout) {
    return std::make_unique<EnginePileWorld>(layout, engine::PhysicsSettings{}, false);
}

std::unique_ptr<PileWorld> MakeEnginePileWorld(const DropLayout& layout,
                                               const engine::PhysicsSettings& settings) {
    return std::make_unique<EnginePileWorld>(layout, settings, true);
}

}  // namespace bench
