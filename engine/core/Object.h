#pragma once
// The base of everything that lives in a scene (objects and their components): a name, and a
// liveness token that weak references watch, so a reference to something destroyed reads as null.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every weak reference to it; cleared when the object is freed.
struct LiveToken {
    Object* object;
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t Id() const { return _id; }
    // Marked for destruction at the end of this frame (it still runs until then).
    bool IsDestroying() const { return _destroying; }

    const std::shared_ptr<LiveToken>& Token() const { return _token; }

protected:
    void MarkDestroying() { _destroying = true; }

private:
    friend class World;
    friend class GameObject;
    std::string _name;
    std::uint64_t _id;
    bool _destroying = false;
    std::shared_ptr<LiveToken> _token;
};

// A reference that becomes null when its target is freed (a cached singleton, a target that may be
// destroyed by another object). Cheap to copy.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : _target(target), _token(target ? target->Token() : nullptr) {}  // NOLINT: implicit by design

    T* Get() const { return (_token && _token->object) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Alive and not marked for destruction.
    bool IsLive() const { return Get() && !Get()->IsDestroying(); }
    void Reset() { _target = nullptr; _token.reset(); }

private:
    T* _target = nullptr;
    std::shared_ptr<LiveToken> _token;
};

}  // namespace engine
