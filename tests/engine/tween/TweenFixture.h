#pragma once
// A headless world with a tween system, frames of exactly 1/16 s (so times add up without rounding),
// and a stand-in for a sprite: a component with a tint.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

struct FakeSprite : engine::Component, engine::Tintable {
    engine::Color tint = engine::Color::White();
    engine::Color GetTint() const override { return tint; }
    void SetTint(const engine::Color& color) override { tint = color; }
};

// Runs a function once, from its next Update hook (before the tween system's update of that frame).
struct FrameHook : engine::Component {
    std::function<void()> next;
    void Update() override {
        if (!next) return;
        auto fn = std::move(next);
        next = nullptr;
        fn();
    }
};

class TweenFixture : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 16;

    // Runs frames covering seconds (a whole number of frames).
    void Run(double seconds) { world.RunFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }
    engine::GameObject& Object(const char* name, engine::Vec3 position = {}) {
        engine::GameObject& object = world.CreateObject(name);
        object.SetLocalPosition(position);
        return object;
    }

    engine::World world;
    engine::TweenSystem& tweens = world.AddSubsystem<engine::TweenSystem>(world.Time());
};
