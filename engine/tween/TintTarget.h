#pragma once
// Finds the Tintable (a sprite, a UI widget...) among an object's components, for the alpha and
// colour tweens, and keeps a weak hold on it so a destroyed one is looked up again.
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Tintable;

class TintTarget {
public:
    // The first component of object that is a Tintable; null when none is.
    static Tintable* Find(const GameObject& object);

    // The cached Tintable of object, found again when it was destroyed; null when there is none.
    Tintable* Get(const GameObject& object);

private:
    Tintable* _tint = nullptr;
    Weak<Component> _life;  // the component that is _tint
};

}  // namespace engine
