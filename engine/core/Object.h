#pragma once
// The base of everything that lives in a scene (objects and their components): a name, and a
// liveness token that weak references watch, so a reference to something destroyed reads as null.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Object;

// Shared between an object and every weak reference to it; cleared when the object is freed.
struct LiveToken {
    Object* object;
    std::uint32_t holders = 1;  // the object and its weak references
};

// A counted hold on a LiveToken. Objects live on the one thread that runs the world, so the count
// is a plain integer: weak references are copied by the thousand each physics step, and an atomic
// count would make each copy a locked instruction.
class TokenHold {
public:
    TokenHold() = default;
    explicit TokenHold(LiveToken* token) : _token(token) {}  // takes the token's first hold
    TokenHold(const TokenHold& other) : _token(other._token) {
        if (_token) ++_token->holders;
    }
    TokenHold(TokenHold&& other) noexcept : _token(other._token) { other._token = nullptr; }
    TokenHold& operator=(TokenHold other) noexcept {
        std::swap(_token, other._token);
        return *this;
    }
    ~TokenHold() {
        if (_token && --_token->holders == 0) delete _token;
    }
    LiveToken* operator->() const { return _token; }
    explicit operator bool() const { return _token != nullptr; }
    void reset() { TokenHold().swap(*this); }
    void swap(TokenHold& other) noexcept { std::swap(_token, other._token); }

private:
    LiveToken* _token = nullptr;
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

    const TokenHold& Token() const { return _token; }

protected:
    void MarkDestroying() { _destroying = true; }

private:
    friend class World;
    friend class GameObject;
    std::string _name;
    std::uint64_t _id;
    bool _destroying = false;
    TokenHold _token;
};

// A reference that becomes null when its target is freed (a cached singleton, a target that may be
// destroyed by another object). Cheap to copy.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* target)
        : _target(target), _token(target ? target->Token() : TokenHold()) {}  // NOLINT: implicit by design

    T* Get() const { return (_token && _token->object) ? _target : nullptr; }
    // The target as set, without asking its token whether it still lives: for a caller that knows
    // it does, and would otherwise pay a cache miss on the token for each of thousands of references.
    T* Peek() const { return _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Alive and not marked for destruction.
    bool IsLive() const { return Get() && !Get()->IsDestroying(); }
    void Reset() {
        _target = nullptr;
        _token.reset();
    }

private:
    T* _target = nullptr;
    TokenHold _token;
};

}  // namespace engine
