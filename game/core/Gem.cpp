/*
 * Tints a gem when it is enabled and, on contact with water or glass during play, swaps it for
 * drops through the controller's Counter. The game-over state at enable time decides between the
 * launched gem and the falling one.
 */
#include "core/Gem.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "core/Counter.h"
#include "core/GameController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

void Gem::OnEnable() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    if (controller && controller->IsGameOver) {
        if (_sprite) _sprite->SetTint(controller->FinalColor);
        if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce({0, LAUNCH_FORCE});
    } else {
        Schedule([this] {
            // Looked up again because the controller may be gone when the delay ends; the colours
            // are read at that moment too.
            GameController* c = GameController::Exists() ? GameController::Instance() : nullptr;
            if (_sprite && c) _sprite->SetTint(Type == 1 ? c->FirstColor : c->SecondColor);
        }, TINT_DELAY);
    }
    _resetToken = GameController::OnResetGame.Add([this] { Disable(); });
}

void Gem::OnDisable() { GameController::OnResetGame.Remove(_resetToken); }

void Gem::OnCollisionStay2D(const engine::Collision2D& collision) {
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    if (_switched || !controller || controller->IsGameOver) return;
    engine::GameObject& other = *collision.gameObject;
    if (!other.CompareTag(TagName::WATER_DROP) && !other.CompareTag(TagName::GLASS)) return;
    // Set before the drops are added, so further contacts, from the enter or the stay callback,
    // cannot convert the gem twice.
    _switched = true;
    if (controller->Spawn) controller->Spawn->AddWaterByGem(Type, GetGameObject().Position());
    GetGameObject().SetActive(false);
}

void Gem::Disable() {
    // At a reset, a gem at local height -12 is switched off, while one at -3 stays.
    if (GetGameObject().LocalPosition().y < RESET_DEPTH) GetGameObject().SetActive(false);
}
