/*
 * Counts what falls through the trigger and puts a replacement into the matching container. Start
 * registers the counter as GameController's Spawn, through which the controller adds gems on a
 * cleared bonus level. The trigger and the Add methods create objects from the same prefabs, but
 * only the trigger raises TargetCount.
 */
#include "core/Counter.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "core/GameController.h"
#include "core/Gem.h"
#include "core/WaterDrop.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "platform/CustomVibration.h"

void Counter::Start() {
    if (GameController::Exists()) GameController::Instance()->Spawn = this;
}

engine::GameObject& Counter::Create(const engine::Prefab& prefab, engine::GameObject* parent, engine::Vec3 position) {
    _go = &GetWorld().Instantiate(prefab, parent, position);
    _go->SetRotation(0);
    return *_go;
}

void Counter::OnTriggerEnter2D(engine::Collider2D& other) {
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    // After the attempt has ended, passing drops are neither counted nor replaced.
    if (!controller || controller->IsGameOver) return;
    engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag(TagName::WATER_DROP)) {
        CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
        // GameController compares this count with CurrentCount in UpdateColor and moves the press
        // bar once they are equal.
        ++controller->TargetCount;
        _water = object.GetComponent<WaterDrop>();
        // Type 1 selects the first container; any other type, or a drop without the component,
        // goes to the second.
        bool first = _water && _water->Type == 1;
        Create(first ? WaterA : WaterB, first ? RootA : RootB,
               (first ? PositionA : PositionB) ? (first ? PositionA : PositionB)->Position() : engine::Vec3{});
    } else if (object.CompareTag(TagName::GEM)) {
        CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
        ++controller->TargetCount;
        _gem = object.GetComponent<Gem>();
        bool first = _gem && _gem->Type == 1;
        // Gems have their own roots but appear at the same two positions as drops; a position that
        // is not set falls back to the origin.
        Create(first ? GemA : GemB, first ? RootGemA : RootGemB,
               (first ? PositionA : PositionB) ? (first ? PositionA : PositionB)->Position() : engine::Vec3{});
    }
}

void Counter::AddWater(int type, engine::Vec3 position) {
    Create(type == 1 ? WaterA : WaterB, type == 1 ? RootA : RootB, position);
}

void Counter::AddWaterByGem(int type, engine::Vec3 position) {
    const engine::Prefab& drop = type == 1 ? WaterA : WaterB;
    engine::GameObject* root = type == 1 ? RootA : RootB;
    // One gem gives three drops, set in a small triangle so that they do not start on the same
    // point.
    Create(drop, root, position);
    Create(drop, root, position + engine::Vec3{0.05f, -0.05f, 0});
    Create(drop, root, position + engine::Vec3{-0.05f, -0.05f, 0});
}

// A gem of the cleared bonus level: a root object of the level's scene, turned about the view axis.
void Counter::AddGem(engine::Vec3 position, float /*rotation*/) {
    _go = &GetWorld().Instantiate(GemA, *GetGameObject().GetScene(), position);
    _go->SetRotation(engine::Random::Range(0.0f, 360.0f));
}
