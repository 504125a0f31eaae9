/*
 * Stops the physics of a body whose collider enters the trigger with the water drop or gem tag;
 * other objects, and colliders without a body, are left alone.
 */
#include "scenes/FallFloor.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void FallFloor::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(TagName::WATER_DROP) && !object.CompareTag(TagName::GEM)) return;
    if (engine::Rigidbody2D* body = other.AttachedRigidbody()) body->SetSimulated(false);
}
