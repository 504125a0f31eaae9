#pragma once
// A named object in a parent/child tree, with a 2D transform (position with depth, rotation about
// the view axis, scale), an active flag, a tag, a physics layer and a list of components. The
// tree owns its objects: a parent owns its children, a scene owns its roots. Create objects through
// World or Scene; destroy them through World::Destroy (freed at the end of the frame).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec.h"

namespace engine {

class Component;
class Scene;
class World;

class alignas(64) GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& GetWorld() const { return *_world; }
    Scene* GetScene() const { return _scene; }

    // --- hierarchy ---
    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    // The same as ChildCount() > 0, read from the cache line the physics step reads anyway.
    bool HasChildren() const { return _hasChildren; }
    GameObject* Child(std::size_t index) const { return _children[index].get(); }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    // Finds a descendant by a path of names ("Panel/Button"); null when absent.
    GameObject* Find(std::string_view path) const;
    // Moves this object under parent (null: to the scene root). Keeps the world pose when asked.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* Root();
    bool IsChildOf(const GameObject& ancestor) const;

    // --- activity, tag, layer ---
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // --- transform (world units; rotation in degrees, counter-clockwise) ---
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) {
        _localPosition = position;
        Touch();
    }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) {
        _localRotation = degrees;
        Touch();
    }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 LossyScale() const;
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    // This object's world pose worked out once, for placing many of its children: its answers are
    // those of TransformPoint and InverseTransformPoint, to the bit.
    //
    // Most parents of many children are neither turned nor scaled: their products would change
    // nothing, and are skipped (shiftOnly).
    struct Frame {
        Vec2 origin;
        float z = 0;
        float rotation = 0;  // degrees
        Vec3 scale{1, 1, 1};
        float cosine = 1, sine = 0;                // of rotation
        float inverseCosine = 1, inverseSine = 0;  // of -rotation
        bool shiftOnly = true;                     // rotation 0, scale 1 in x and y
        // Inline: the physics step turns every drop's pose through its parent's frame.
        Vec2 ToWorld(Vec2 local) const {
            if (shiftOnly) return origin + local;
            Vec2 v{local.x * scale.x, local.y * scale.y};
            return origin + Vec2{v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
        }
        Vec2 ToLocal(Vec2 world) const {
            Vec2 d = world - origin;
            if (shiftOnly) return d;
            Vec2 v{d.x * inverseCosine - d.y * inverseSine, d.x * inverseSine + d.y * inverseCosine};
            return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y};
        }
    };
    Frame WorldFrame() const;
    // Counts every change of this object's own transform (physics uses it to notice teleports).
    std::uint64_t TransformVersion() const { return _transformVersion; }

    // --- components ---
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Scene;
    Component& Attach(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    void SetSceneRecursive(Scene* scene);
    void Touch() { ++_transformVersion; }
    void ChildrenChanged() { _hasChildren = !_children.empty(); }

    void Remember(const std::type_info* type, Component* found) const;
    void ForgetFound() {
        _lastAsked = nullptr;
        _found.clear();
    }

    // What the physics step reads of every body's object, and contact delivery of every receiver,
    // first and together: a thousand drops' objects then cost a cache line each rather than three.
    GameObject* _parent = nullptr;
    std::uint64_t _transformVersion = 0;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition;
    float _localRotation = 0;
    bool _activeSelf = true;
    bool _hasChildren = false;  // kept by ChildrenChanged
    int _layer = 0;
    // The next line: what a contact handler asks of the other object, its tag and a component of
    // it, so that each contact costs the other side's object this one line more.
    std::string _tag = "Untagged";
    // GetComponent's answers by type: contact handlers ask for the other object's components on
    // every contact, and each dynamic_cast that fails compares type names. The last answer is kept
    // here, the others in _found. Forgotten whenever the list of components changes; an answer
    // marked for destruction since is looked up again.
    mutable const std::type_info* _lastAsked = nullptr;
    mutable Component* _lastFound = nullptr;
    Vec3 _localScale{1, 1, 1};
    std::vector<std::unique_ptr<GameObject>> _children;
    World* _world;
    Scene* _scene = nullptr;
    mutable std::vector<std::pair<const std::type_info*, Component*>> _found;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    if (_lastAsked == type) {
        T* last = static_cast<T*>(_lastFound);
        if (!last || !last->IsDestroying()) return last;
    }
    for (const auto& [asked, found] : _found)
        if (asked == type && (!found || !found->IsDestroying())) {
            _lastAsked = type;
            _lastFound = found;
            return static_cast<T*>(found);
        }
    T* result = nullptr;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroying()) {
            result = t;
            break;
        }
    Remember(type, result);
    return result;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroying()) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : _children) child->CollectInChildren(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
