#pragma once
// The refill counter: a trigger area every released drop passes. Each drop (or gem) that passes is
// counted and replaced by a new one inside its container, so the containers keep their content.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vec.h"

class WaterDrop;
class Gem;

class Counter : public engine::Component {
public:
    // ---- set by the scene ----
    engine::Prefab WaterA, WaterB;  // first- and second-colour drops
    engine::Prefab GemA, GemB;      // first- and second-colour gems
    engine::GameObject* RootA = nullptr;
    engine::GameObject* RootB = nullptr;
    engine::GameObject* RootGemA = nullptr;
    engine::GameObject* RootGemB = nullptr;
    engine::GameObject* PositionA = nullptr;
    engine::GameObject* PositionB = nullptr;

    void AddWater(int type, engine::Vec3 position);
    void AddWaterByGem(int type, engine::Vec3 position);
    void AddGem(engine::Vec3 position, float rotation);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::GameObject& Create(const engine::Prefab& prefab, engine::GameObject* parent, engine::Vec3 position);

    WaterDrop* _water = nullptr;
    Gem* _gem = nullptr;
    engine::GameObject* _go = nullptr;
};
