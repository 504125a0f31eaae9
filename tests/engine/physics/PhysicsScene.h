/*
 * Builds small physics worlds for tests and keeps a log of the events their objects receive. Ball
 * and Box each assemble an object with a Probe, Steps then advances the world, and the physics
 * callbacks append to that probe's event list. Tests read the list back through Count and Last, or
 * set a hook beforehand to act while an event is being delivered.
 */
#pragma once
// A headless world with physics, a few builders for the bodies the tests need, and a probe component
// that records the physics events its object receives (and can act inside them).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

struct Probe : engine::Component {
    struct Event {
        std::string kind;   // "CollisionEnter", "TriggerStay", …
        std::string other;  // the other object's name
        double time;        // game time of the physics step
    };

    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Collision("CollisionEnter", c, onCollisionEnter);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        Collision("CollisionStay", c, onCollisionStay);
    }
    // Exits take no hook: nullptr makes an empty std::function, so the event is only recorded.
    void OnCollisionExit2D(const engine::Collision2D& c) override { Collision("CollisionExit", c, nullptr); }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        Trigger("TriggerEnter", other, onTriggerEnter);
    }
    void OnTriggerStay2D(engine::Collider2D& other) override { Trigger("TriggerStay", other, nullptr); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Trigger("TriggerExit", other, nullptr); }

    // An empty other matches every name. Objects that share a name are counted together, so two
    // balls both called "drop" add up under "drop".
    int Count(const std::string& kind, const std::string& other = "") const {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind && (other.empty() || e.other == other);
        return n;
    }
    // Searches from the newest event back and gives null when the kind never came. The pointer
    // refers into events, so a later event may invalidate it as the vector grows.
    const Event* Last(const std::string& kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }

    std::vector<Event> events;
    // Hooks are optional and run inside the physics callback; whatever they capture by reference
    // must live as long as steps can still call them.
    std::function<void(const engine::Collision2D&)> onCollisionEnter;
    std::function<void(const engine::Collision2D&)> onCollisionStay;
    std::function<void(engine::Collider2D&)> onTriggerEnter;

private:
    void Collision(const char* kind, const engine::Collision2D& c,
                   const std::function<void(const engine::Collision2D&)>& hook) {
        // Recorded before the hook runs, so a hook that counts events sees its own included. The
        // names are held as strings, which keeps the entry readable after the other object is
        // gone.
        events.push_back({kind, c.gameObject->Name(), Time().fixedTime});
        if (hook) hook(c);
    }
    void Trigger(const char* kind, engine::Collider2D& other,
                 const std::function<void(engine::Collider2D&)>& hook) {
        events.push_back({kind, other.GetGameObject().Name(), Time().fixedTime});
        if (hook) hook(other);
    }
};

struct PhysicsScene {
    static constexpr double STEP = 0.02;

    explicit PhysicsScene(engine::PhysicsSettings settings = {})
        : physics(world.AddSubsystem<engine::PhysicsWorld>(settings)) {}

    // A dynamic ball with a probe.
    engine::GameObject& Ball(const std::string& name, engine::Vec2 at, float radius = 0.5f,
                             engine::GameObject* parent = nullptr) {
        // The object gets its position and all its components between BeginBuild and EndBuild,
        // before any step can run.
        world.BeginBuild();
        engine::GameObject& o = world.CreateObject(name, parent);
        o.SetPosition({at.x, at.y, 0});
        o.AddComponent<engine::Rigidbody2D>();
        o.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
        o.AddComponent<Probe>();
        world.EndBuild();
        return o;
    }

    // A static box (no rigidbody) with a probe.
    engine::GameObject& Box(const std::string& name, engine::Vec2 at, engine::Vec2 size, bool trigger = false,
                            engine::GameObject* parent = nullptr) {
        world.BeginBuild();
        engine::GameObject& o = world.CreateObject(name, parent);
        o.SetPosition({at.x, at.y, 0});
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        o.AddComponent<Probe>();
        world.EndBuild();
        return o;
    }

    // One physics step per frame.
    void Steps(int count) {
        // Each frame is given exactly STEP seconds, so Steps(50) advances the world by 1 second.
        for (int i = 0; i < count; ++i) world.Frame(STEP);
    }

    static Probe& ProbeOf(engine::GameObject& o) { return *o.GetComponent<Probe>(); }
    // Dereferences the component without a check, so it is for objects that have a Rigidbody2D:
    // those from Ball do, those from Box don't.
    static engine::Rigidbody2D& BodyOf(engine::GameObject& o) {
        return *o.GetComponent<engine::Rigidbody2D>();
    }
    static float Y(const engine::GameObject& o) { return o.Position().y; }

    // Must stay declared before physics: members are initialised in declaration order, and physics
    // is bound to the subsystem added to this world.
    engine::World world;
    engine::PhysicsWorld& physics;
};
