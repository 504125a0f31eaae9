#pragma once
// One instance per type among the loaded scenes, found on first use and initialised once.
//
// Instance() finds the first live component of type T in the loaded scenes when the cached one is
// missing or destroyed, writes "<T> is nothing" (debug) when there is none, and runs the found
// instance's Init once. A second instance writes "<T> is duplicated" (error) when it wakes and is
// otherwise left alone. Tests get a clean slate from a fresh World: a cached reference to an object
// of a destroyed world reads as missing.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frame/ComponentWithInit.h"
#include "frame/TypeName.h"

template <typename T>
class SingletonComponent : public ComponentWithInit {
public:
    SingletonComponent() { ++_made; }
    ~SingletonComponent() override { --_made; }
    SingletonComponent(const SingletonComponent&) = delete;
    SingletonComponent& operator=(const SingletonComponent&) = delete;

    static T* Instance() {
        if (!_instance.IsLive()) {
            T* found = Find();
            if (!found) {
                engine::Log::Debug(TypeNameOf<T>() + " is nothing");
                return nullptr;
            }
            // Cached before Init, so Init may read Instance() without starting over.
            _instance = found;
            found->InitIfNeeded();
        }
        return _instance.Get();
    }

    // True when an instance exists, without the "is nothing" line.
    static bool Exists() {
        return _instance.IsLive() || Find() != nullptr;
    }

    void Awake() override {
        if (Instance() != static_cast<T*>(this)) engine::Log::Error(TypeNameOf<T>() + " is duplicated");
    }

private:
    // A search of the whole world, skipped while no T exists at all, and while nothing findable has
    // changed since the last one came back empty: callers ask every frame for managers that a scene
    // may not have, and pooled drops waking up move the findable version all through a pour.
    static T* Find() {
        engine::World* world = engine::World::Current();
        if (!world || _made == 0) return nullptr;
        if (world == _missWorld && _missVersion == engine::World::FindableVersion()) return nullptr;
        T* found = world->FindObjectOfType<T>();
        _missWorld = found ? nullptr : world;
        _missVersion = engine::World::FindableVersion();
        return found;
    }

    static inline engine::Weak<T> _instance;
    static inline int _made = 0;  // instances of T (or of a type derived from it) not yet freed
    static inline const engine::World* _missWorld = nullptr;
    static inline std::uint64_t _missVersion = 0;
};
