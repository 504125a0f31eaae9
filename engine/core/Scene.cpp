/*
 * Keeps a scene's root objects and lets whole trees move in and out by handing over their
 * unique_ptr.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : _world(&world), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    // The child joins its parent's scene, which need not be this one.
    if (parent) return _world->CreateObject(std::move(name), parent);
    auto object = std::make_unique<GameObject>(*_world, std::move(name));
    GameObject& ref = *object;
    ref._scene = this;
    _roots.push_back(std::move(object));
    World::NoteFindable(ref);
    // Creation inside a build scope is woken when the scope ends.
    if (_world->IsBuilding()) _world->OnActiveChanged(ref);
    return ref;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : _roots)
        if (root->Name() == name && !root->IsDestroying()) return root.get();
    return nullptr;
}

// Gives up ownership without destroying: the object lives on if the caller stores the pointer and
// dies with it otherwise. Null when object isn't a root of this scene.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == _roots.end()) return nullptr;
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->SetSceneRecursive(this);
    _roots.push_back(std::move(object));
}

}  // namespace engine
