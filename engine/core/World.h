#pragma once
// The runtime: the loaded scenes and their objects, the component registry, the clocks, routines
// and scheduled calls, the subsystems, and the frame loop that drives them all.
//
// The one global: World::Current() is the world that static game code (singletons, the player's
// data) reaches. A world sets itself current when it is constructed and clears it when destroyed;
// tests make a fresh world per test.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/FrameClock.h"
#include "engine/time/TimeState.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // --- scenes ---
    // Registers a scene by name with its build number and the code that builds its contents.
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Queues a load; it happens at the start of the next frame. An unknown name logs an error and
    // changes nothing. Single unloads every scene (objects kept alive by DontDestroyOnLoad survive).
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (used at start-up and by tests); same rules as LoadScene.
    void LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* ActiveScene() const { return _activeScene; }
    std::string ActiveSceneName() const;
    int ActiveSceneBuildIndex() const;
    std::vector<Scene*> LoadedScenes() const;  // the persistent scene last

    // Moves on whenever what FindObjectOfType and FindObjectsOfType find may change, in any world:
    // an object made, activated, deactivated, moved or destroyed, a component added, enabled,
    // disabled or destroyed, a scene loaded or unloaded. Unchanged, a search would find the same.
    static std::uint64_t FindableVersion() { return s_findable; }
    // The same for searches of T alone: it moves on only for a change to a T, to an object with one
    // on it or below it, or to the scenes. A search run every frame then keeps its answer while the
    // objects that come and go (drops) hold no T.
    template <typename T>
    static std::uint64_t FindableVersionOf() {
        return s_kinds[KindOf<T>()].version;
    }
    // Anything may have changed.
    static void NoteFindable();
    // The component was added, enabled, disabled or destroyed.
    static void NoteFindable(const Component& component);
    // The object, and everything on and below it, was made, activated, deactivated, moved or
    // destroyed.
    static void NoteFindable(const GameObject& object);
    // Raised after every load, single or additive, once the scene's objects are awake.
    Event<Scene&, LoadSceneMode> SceneLoaded;

    // --- objects ---
    // Creates an object under parent, or as a root of the active scene.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Makes a copy of a template under parent (or in the active scene) at a world position.
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent, Vec3 position);
    // Makes a copy as a root object of the given scene.
    GameObject& Instantiate(const Prefab& prefab, Scene& scene, Vec3 position);
    // Marks for destruction at the end of the frame (children too).
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Moves a root object to the persistent scene, so single loads keep it.
    void DontDestroyOnLoad(GameObject& object);
    // The first live, enabled component of type T on an active object of the loaded scenes.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // A root or descendant object of the loaded scenes by name (active or not); null when absent.
    GameObject* FindObject(const std::string& name) const;

    // Scene building: components added inside a build scope get Awake and OnEnable when the outer
    // scope ends, so their fields can be set first. Scene builders and Instantiate run in one.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return _buildDepth > 0; }

    // --- time and frames ---
    const TimeState& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.timeScale = scale < 0 ? 0 : scale; }
    void SetTargetFrameRate(int fps) { _time.targetFrameRate = fps; }
    // Runs one frame of realDelta seconds of real time.
    void Frame(double realDelta);
    // Runs frames of a fixed delta (fast headless runs, tests).
    void RunFrames(int frames, double delta = 1.0 / 60.0);
    // Runs frames until game time has advanced by seconds (or real time when the scale is 0).
    void RunSeconds(double seconds, double delta = 1.0 / 60.0);

    // --- app events ---
    void Pause(bool paused);
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // --- subsystems, driven in the order they were added ---
    template <typename T, typename... Args>
    T& AddSubsystem(Args&&... args);
    template <typename T>
    T* GetSubsystem() const;

    RoutineScheduler& Routines() { return _routines; }

    // --- used by Component and GameObject ---
    void OnComponentAttached(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void OnActiveChanged(GameObject& object);
    ScheduleId Schedule(Component& owner, std::function<void()> fn, float delay, float interval);
    void CancelSchedule(ScheduleId id);
    void CancelSchedules(const Component& owner);
    bool IsScheduled(ScheduleId id) const;
    Scene& PersistentScene() { return *_persistent; }

private:
    static inline std::uint64_t s_findable = 0;
    // A type some search has asked FindableVersionOf about, and its version.
    struct FindableKind {
        bool (*holds)(const Component&);
        std::uint64_t version;
    };
    static inline std::vector<FindableKind> s_kinds;
    template <typename T>
    static std::size_t KindOf() {
        static const std::size_t index =
            AddKind([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        return index;
    }
    static std::size_t AddKind(bool (*holds)(const Component&));
    static bool HoldsKind(const GameObject& object, const FindableKind& kind);
    struct SceneDef {
        int buildIndex;
        SceneBuilder builder;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };
    struct Scheduled {
        ScheduleId id;
        const Component* owner;
        std::function<void()> fn;
        double due;
        float interval;
        bool cancelled = false;
    };

    void ProcessPendingLoads();
    void UnloadAllScenes();
    void DestroyRoots(Scene& scene);
    void Wake(GameObject& object);
    void WakeComponent(Component& component);
    void Register(Component& component);
    void Unregister(Component& component);
    void DisableHierarchy(GameObject& object);
    void RunStarts();
    void RunFixedStep();
    void RunSchedules();
    void CallEach(void (Component::*hook)());
    void SweepDestroyed();
    void DestroyNow(GameObject& object);
    void FreeObject(GameObject& object);
    template <typename T>
    static void Collect(const GameObject& object, std::vector<T*>& out, bool includeInactive, bool firstOnly);

    std::map<std::string, SceneDef> _sceneDefs;
    std::vector<std::unique_ptr<Scene>> _scenes;  // loaded scenes in load order
    std::unique_ptr<Scene> _persistent;
    Scene* _activeScene = nullptr;
    std::vector<PendingLoad> _pendingLoads;

    std::vector<Component*> _registry;  // components receiving per-frame hooks; null slots are removed
    bool _registryDirty = false;
    std::vector<Weak<Component>> _startQueue;
    std::vector<Weak<GameObject>> _buildCreated;
    int _buildDepth = 0;
    std::vector<Weak<Object>> _destroyQueue;

    std::vector<Scheduled> _schedules;
    ScheduleId _nextScheduleId = 1;
    RoutineScheduler _routines;

    std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> _subsystems;

    TimeState _time;
    FrameClock _clock;
    bool _quitRequested = false;
};

template <typename T, typename... Args>
T& World::AddSubsystem(Args&&... args) {
    auto subsystem = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *subsystem;
    _subsystems.emplace_back(std::type_index(typeid(T)), std::move(subsystem));
    return ref;
}

template <typename T>
T* World::GetSubsystem() const {
    for (const auto& [type, subsystem] : _subsystems)
        if (auto* t = dynamic_cast<T*>(subsystem.get())) return t;
    return nullptr;
}

template <typename T>
void World::Collect(const GameObject& object, std::vector<T*>& out, bool includeInactive, bool firstOnly) {
    if (object.IsDestroying()) return;
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        auto* t = dynamic_cast<T*>(c.get());
        if (!t || t->IsDestroying() || (!includeInactive && !t->IsEnabled())) continue;
        out.push_back(t);
        if (firstOnly) return;
    }
    for (const auto& child : object.Children()) {
        if (firstOnly && !out.empty()) return;
        Collect(*child, out, includeInactive, firstOnly);
    }
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* scene : LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            Collect(*root, out, includeInactive, true);
            if (!out.empty()) return out.front();
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* scene : LoadedScenes())
        for (const auto& root : scene->Roots()) Collect(*root, out, includeInactive, false);
    return out;
}

}  // namespace engine
