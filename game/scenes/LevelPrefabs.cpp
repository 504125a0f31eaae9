/*
 * Builds drops, gems and a pool of bonus drops out of engine components. Each prefab pairs a name
 * with a function that fills in the object handed to it, so nothing is built until that function
 * runs. Single drops and the pool's drops both go through MakeDrop, which keeps their tag,
 * collider size and material alike.
 */
#include "scenes/LevelPrefabs.h"

#include <string>

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "art/ArtNames.h"
#include "art/GlassShapes.h"
#include "core/Gem.h"
#include "core/WaterDrop.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/LevelLayout.h"

namespace {

constexpr float GEM_RADIUS = 0.13f;
constexpr float GEM_MASS = 1;  // the launch at a bonus clear is sized for a body of 1 kg

int LayerOf(int type) {
    switch (type) {
        case 1: return LayerNo::WATER_1;
        case 2: return LayerNo::WATER_2;
        case 4: return LayerNo::WATER_4;
        // Type 3 lands here, and so does any number outside 1 to 4.
        default: return LayerNo::WATER_3;
    }
}

}  // namespace

void LevelPrefabs::MakeDrop(engine::GameObject& drop, int type, bool bonus) {
    drop.SetTag(std::string(TagName::WATER_DROP));
    drop.SetLayer(LayerOf(type));
    drop.AddComponent<engine::Rigidbody2D>();
    auto& circle = drop.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(LevelLayout::DROP_RADIUS);
    circle.SetFriction(LevelLayout::DROP_FRICTION);
    circle.SetDensity(LevelLayout::DROP_DENSITY);
    auto& water = drop.AddComponent<WaterDrop>();
    water.Type = type;
    water.Bonus = bonus;
}

engine::Prefab LevelPrefabs::Drop(int type) {
    // The type is captured by value because the function outlives this call.
    return {"Water" + std::to_string(type), [type](engine::GameObject& drop) { MakeDrop(drop, type); }};
}

engine::Prefab LevelPrefabs::Gem(int type) {
    return {"Gem" + std::to_string(type), [type](engine::GameObject& gem) {
                gem.SetTag(std::string(TagName::GEM));
                gem.SetLayer(LayerNo::EFFECT);
                auto& body = gem.AddComponent<engine::Rigidbody2D>();
                body.SetMass(GEM_MASS);
                gem.AddComponent<engine::CircleCollider2D>().SetRadius(GEM_RADIUS);
                auto& sprite = gem.AddComponent<engine::SpriteRenderer>(ArtName::GEM);
                sprite.SetSortingOrder(LevelLayout::ORDER_SECOND + 1);
                // The leading :: is needed: within LevelPrefabs, plain Gem finds this function,
                // not the component.
                gem.AddComponent<::Gem>().Type = type;
            }};
}

engine::Prefab LevelPrefabs::BonusWater() {
    return {"BonusWater_Game_2", [](engine::GameObject& pool) {
                // Rows of drops resting on glass 0's floor, a drop's width apart.
                const OrdinaryGlass& glass = GlassShapes::Ordinary(0);
                const float step = LevelLayout::DROP_RADIUS * 2.05f;
                // Centres even rows on x = 0: with a step of 0.13325, nine drops run from -0.533
                // to 0.533.
                const float left = -step * (LevelLayout::BONUS_COLUMNS - 1) * 0.5f;
                for (int row = 0; row < LevelLayout::BONUS_ROWS; ++row)
                    for (int column = 0; column < LevelLayout::BONUS_COLUMNS; ++column) {
                        engine::GameObject& drop = pool.GetWorld().CreateObject("BonusDrop", &pool);
                        // Odd rows shift by half a step so their drops sit over the gaps below.
                        float x = left + column * step + (row % 2) * step * 0.5f;
                        // Rows rise by 1.8 radii, less than a diameter, which the half-step shift
                        // makes possible: over a level floor, neighbours in rows 0 and 1 are about
                        // 0.135 apart, just over the 0.13 diameter.
                        float y = glass.FloorAt(x) + LevelLayout::DROP_RADIUS * (1.1f + row * 1.8f);
                        drop.SetPosition({LevelLayout::GLASS_POSITION.x + x,
                                          LevelLayout::GLASS_POSITION.y + y, 0});
                        MakeDrop(drop, 4, true);
                    }
            }};
}
