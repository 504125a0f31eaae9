/*
 * Keeps a tree of owned objects that store only local transforms; world pose and activity are
 * worked out on request by walking up the parents, so moving a parent needs no pass over its
 * children. SetParent hands ownership between child lists and scene roots, and the World is told
 * when effective activity changes or a component is attached. Component lookups share a cache that
 * Remember fills and ForgetFound empties.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Vec2 RotateBy(Vec2 v, float c, float s) {
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * DEG_TO_RAD;
    return RotateBy(v, std::cos(r), std::sin(r));
}

// A zero scale has no inverse, so that axis gives 0 instead of dividing by zero.
Vec2 Unscale(Vec2 v, Vec3 scale) {
    return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y};
}

}  // namespace

GameObject::GameObject(World& world, std::string name) : Object(std::move(name)), _world(&world) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it points at.
    _children.clear();
    // The cached answers point into _components, so they are dropped before the components are
    // freed.
    ForgetFound();
    _components.clear();
}

// Follows one name per level: "Panel/Button" takes the first live child named Panel, then looks
// for Button in it alone, without trying a second Panel. Inactive objects are found too, and an
// empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children)
            if (child->Name() == head && !child->IsDestroying()) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Moving an object under itself or a descendant would make the tree own itself in a loop.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    World::NoteFindable(*this);
    // World pose and activity depend on the parent chain, so they are read before the object is
    // detached.
    Vec3 position = Position();
    float rotation = Rotation();
    Vec3 scale = LossyScale();
    bool wasActive = ActiveInHierarchy();

    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
        _parent->ChildrenChanged();
    } else if (_scene) {
        self = _scene->TakeRoot(*this);
    }
    // An object with neither parent nor scene has no owner to take it from, so it stays as it was.
    if (!self) return;

    _parent = parent;
    if (parent) {
        SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(self));
        parent->ChildrenChanged();
    } else {
        Scene* scene = _scene ? _scene : _world->ActiveScene();
        scene->AddRoot(std::move(self));
    }
    // These setters convert through _parent, so they must run after the new parent is in place.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent of scale 4 gives local scale 0.5; a zero parent scale
        // leaves the value undivided.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    // Counts the move even when the local values were kept and only the world pose changed.
    Touch();
    if (wasActive != ActiveInHierarchy()) _world->OnActiveChanged(*this);
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    // Under an inactive parent the flag changes but the effective state does not, so the world is
    // not told.
    if (wasActive != ActiveInHierarchy()) _world->OnActiveChanged(*this);
}

void GameObject::SetLayer(int layer) {
    if (_layer == layer) return;
    _layer = layer;
    // Indexing, with the size read again each time, stays valid if a hook adds a component.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnLayerChanged();
}

void GameObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    Touch();
}

Vec3 GameObject::Position() const {
    if (!_parent) return _localPosition;
    Vec2 xy = _parent->TransformPoint(_localPosition.XY());
    // Depth is simply added up the chain: the parent's scale and rotation do not affect z.
    return {xy.x, xy.y, _parent->Position().z + _localPosition.z};
}

void GameObject::SetPosition(Vec3 position) {
    if (!_parent) {
        SetLocalPosition(position);
        return;
    }
    Vec2 xy = _parent->InverseTransformPoint(position.XY());
    SetLocalPosition({xy.x, xy.y, position.z - _parent->Position().z});
}

// Angles are summed without wrapping, so 350 under a parent at 20 gives 370.
float GameObject::Rotation() const { return _parent ? _parent->Rotation() + _localRotation : _localRotation; }

void GameObject::SetRotation(float degrees) { SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees); }

Vec3 GameObject::LossyScale() const {
    if (!_parent) return _localScale;
    Vec3 p = _parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

// Scales, then rotates, then shifts: with scale 2, rotation 90 and position (5, 5), the point (1,
// 0) becomes (2, 0), (0, 2) and finally (5, 7).
Vec2 GameObject::TransformPoint(Vec2 local) const {
    Vec3 scale = LossyScale();
    Vec2 scaled{local.x * scale.x, local.y * scale.y};
    return Position().XY() + Rotate(scaled, Rotation());
}

// Undoes TransformPoint's steps in reverse order: shift, rotation, scale.
Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    Vec3 scale = LossyScale();
    return Unscale(Rotate(world - Position().XY(), -Rotation()), scale);
}

GameObject::Frame GameObject::WorldFrame() const {
    Frame f;
    Vec3 position = Position();
    f.origin = position.XY();
    f.z = position.z;
    f.rotation = Rotation();
    f.scale = LossyScale();
    // The inverse pair is computed from the negated angle, as InverseTransformPoint does through
    // Rotate, so that Frame::ToLocal gives identical results.
    float r = f.rotation * DEG_TO_RAD, inverse = -f.rotation * DEG_TO_RAD;
    f.cosine = std::cos(r);
    f.sine = std::sin(r);
    f.inverseCosine = std::cos(inverse);
    f.inverseSine = std::sin(inverse);
    f.shiftOnly = f.rotation == 0 && f.scale.x == 1 && f.scale.y == 1;
    return f;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& ref = *component;
    // A cached null for this component's type would otherwise hide it from GetComponent.
    ForgetFound();
    _components.push_back(std::move(component));
    _world->OnComponentAttached(ref);
    return ref;
}

// Null is stored too, so a failed search is not repeated. An existing entry is overwritten, which
// keeps one entry per type when an answer marked for destruction is looked up again.
void GameObject::Remember(const std::type_info* type, Component* found) const {
    _lastAsked = type;
    _lastFound = found;
    for (auto& entry : _found)
        if (entry.first == type) {
            entry.second = found;
            return;
        }
    _found.emplace_back(type, found);
}

// Descendants carry their own scene pointer, so the whole subtree must follow its root.
void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

}  // namespace engine
