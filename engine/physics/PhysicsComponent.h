#pragma once
// What Rigidbody2D and Collider2D share: neither handles contacts itself. The hooks are final and
// empty, so contact delivery may pass these components by without anyone missing an event.
#include "engine/core/Component.h"

namespace engine {

class Collider2D;
struct Collision2D;

class PhysicsComponent : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& /*collision*/) final {}
    void OnCollisionStay2D(const Collision2D& /*collision*/) final {}
    void OnCollisionExit2D(const Collision2D& /*collision*/) final {}
    void OnTriggerEnter2D(Collider2D& /*other*/) final {}
    void OnTriggerStay2D(Collider2D& /*other*/) final {}
    void OnTriggerExit2D(Collider2D& /*other*/) final {}
};

}  // namespace engine
