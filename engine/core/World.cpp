/*
 * Holds the scenes, the registry of enabled components and the frame that drives them. Components
 * pass through Awake and OnEnable as they wake, join the registry and get Start before their first
 * update hook. Build scopes hold that waking back until a scene or copy is whole. Destroy marks
 * and queues, and the sweep near the end of Frame calls the last hooks and frees. Hooks may change
 * the lists being walked, so loops over components go by index or take the queue aside first.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr int PERSISTENT_BUILD_INDEX = -1;
}  // namespace

World::World() : _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad", PERSISTENT_BUILD_INDEX)) {
    g_current = this;
}

World::~World() {
    // Unload like a scene change, so disable and destroy hooks unsubscribe from process-wide events.
    UnloadAllScenes();
    // Persistent objects go after the scenes' objects, and the subsystems after both, so disable
    // and destroy hooks run while the subsystems still exist.
    DestroyRoots(*_persistent);
    _scenes.clear();
    _persistent.reset();
    _subsystems.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    _sceneDefs[std::move(name)] = SceneDef{buildIndex, std::move(builder)};
}

bool World::HasScene(const std::string& name) const { return _sceneDefs.count(name) > 0; }

void World::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // Only queued: the swap waits for the start of a frame, so a hook that asks for a load
    // finishes in a scene that still exists.
    _pendingLoads.push_back({name, mode});
}

void World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    auto it = _sceneDefs.find(name);
    if (it == _sceneDefs.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    if (mode == LoadSceneMode::Single) UnloadAllScenes();
    NoteFindable();
    _scenes.push_back(std::make_unique<Scene>(*this, name, it->second.buildIndex));
    Scene& scene = *_scenes.back();
    if (mode == LoadSceneMode::Single || !_activeScene) _activeScene = &scene;
    // The builder runs inside a build scope, so an Awake can look up objects the builder made
    // later than its own.
    BeginBuild();
    if (it->second.builder) it->second.builder(scene);
    EndBuild();
    SceneLoaded.Raise(scene, mode);
}

void World::ProcessPendingLoads() {
    // Taken out before the loop, so a load requested while these run waits for the next call.
    auto loads = std::move(_pendingLoads);
    _pendingLoads.clear();
    for (const auto& load : loads) LoadSceneNow(load.name, load.mode);
}

void World::UnloadAllScenes() {
    NoteFindable();
    for (auto& scene : _scenes) DestroyRoots(*scene);
    _scenes.clear();
    _activeScene = nullptr;
}

void World::DestroyRoots(Scene& scene) {
    // Hooks may add roots while earlier ones go: repeat until the scene is empty.
    while (!scene.Roots().empty()) {
        std::vector<GameObject*> roots;
        for (auto& root : scene.Roots()) roots.push_back(root.get());
        for (GameObject* root : roots) DestroyNow(*root);
    }
}

std::string World::ActiveSceneName() const { return _activeScene ? _activeScene->Name() : std::string(); }
int World::ActiveSceneBuildIndex() const { return _activeScene ? _activeScene->BuildIndex() : -1; }

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    scenes.push_back(_persistent.get());
    return scenes;
}

// ---------------------------------------------------------------- what searches find

void World::NoteFindable() {
    // Here the version of each kind moves; the overloads below move just the kinds that the
    // component or subtree holds.
    ++s_findable;
    for (FindableKind& kind : s_kinds) ++kind.version;
}

void World::NoteFindable(const Component& component) {
    ++s_findable;
    for (FindableKind& kind : s_kinds)
        if (kind.holds(component)) ++kind.version;
}

void World::NoteFindable(const GameObject& object) {
    ++s_findable;
    for (FindableKind& kind : s_kinds)
        if (HoldsKind(object, kind)) ++kind.version;
}

std::size_t World::AddKind(bool (*holds)(const Component&)) {
    s_kinds.push_back({holds, 0});
    return s_kinds.size() - 1;
}

bool World::HoldsKind(const GameObject& object, const FindableKind& kind) {
    for (const auto& c : object.Components())
        if (kind.holds(*c)) return true;
    for (const auto& child : object.Children())
        if (HoldsKind(*child, kind)) return true;
    return false;
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    if (!parent) {
        Scene* scene = _activeScene ? _activeScene : _persistent.get();
        return scene->CreateObject(std::move(name));
    }
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref._parent = parent;
    ref._scene = parent->_scene;
    parent->_children.push_back(std::move(object));
    parent->ChildrenChanged();
    NoteFindable(ref);
    if (IsBuilding()) OnActiveChanged(ref);
    return ref;
}

// Awake and OnEnable wait until prefab.build has filled the copy. Inside another build scope they
// wait for the outermost one to end, so the returned object may not be awake yet.
GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent) {
    BeginBuild();
    GameObject& object = CreateObject(prefab.name, parent);
    if (prefab.build) prefab.build(object);
    EndBuild();
    return object;
}

GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent, Vec3 position) {
    BeginBuild();
    GameObject& object = CreateObject(prefab.name, parent);
    object.SetPosition(position);
    if (prefab.build) prefab.build(object);
    EndBuild();
    return object;
}

GameObject& World::Instantiate(const Prefab& prefab, Scene& scene, Vec3 position) {
    BeginBuild();
    GameObject& object = scene.CreateObject(prefab.name);
    object.SetPosition(position);
    if (prefab.build) prefab.build(object);
    EndBuild();
    return object;
}

// Marks the whole subtree at once but frees nothing, so the rest of the frame can still use the
// pointers. A second call on a marked object does nothing.
void World::Destroy(GameObject* object) {
    if (!object || object->IsDestroying()) return;
    NoteFindable(*object);
    object->MarkDestroying();
    for (auto& c : object->Components()) c->MarkDestroying();
    std::vector<GameObject*> stack;
    for (auto& child : object->Children()) stack.push_back(child.get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->MarkDestroying();
        for (auto& c : o->Components()) c->MarkDestroying();
        for (auto& child : o->Children()) stack.push_back(child.get());
    }
    // Only the top is queued, since its children are freed with it. The weak reference reads null
    // if an ancestor's destruction frees it first.
    _destroyQueue.push_back(Weak<Object>(object));
}

void World::Destroy(Component* component) {
    if (!component || component->IsDestroying()) return;
    NoteFindable(*component);
    component->MarkDestroying();
    _destroyQueue.push_back(Weak<Object>(component));
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = object.Root();
    NoteFindable(*root);
    if (root->_scene == _persistent.get() || !root->_scene) return;
    auto owned = root->_scene->TakeRoot(*root);
    if (owned) _persistent->AddRoot(std::move(owned));
}

GameObject* World::FindObject(const std::string& name) const {
    std::vector<const GameObject*> stack;
    for (Scene* scene : LoadedScenes())
        for (const auto& root : scene->Roots()) stack.push_back(root.get());
    // The stack holds the reverse of the visiting order. With roots A and B, and C and D under A,
    // the visits run A, C, D, B; inactive objects are found too.
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o->Name() == name && !o->IsDestroying()) return const_cast<GameObject*>(o);
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::BeginBuild() { ++_buildDepth; }

void World::EndBuild() {
    // Only the outermost scope wakes anything: two nested scopes go from depth 2 to 1 and return,
    // then from 1 to 0 and continue. An unmatched call at 0 is ignored.
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    auto created = std::move(_buildCreated);
    _buildCreated.clear();
    for (auto& weak : created) {
        GameObject* object = weak.Get();
        // An object may be queued for itself and again for each component; the repeats do nothing,
        // as WakeComponent skips steps already done.
        if (object && !object->IsDestroying() && object->ActiveInHierarchy()) Wake(*object);
    }
}

void World::OnComponentAttached(Component& component) {
    NoteFindable(component);
    GameObject& object = component.GetGameObject();
    if (IsBuilding()) {
        _buildCreated.push_back(Weak<GameObject>(&object));
    } else if (object.ActiveInHierarchy()) {
        WakeComponent(component);
    }
}

void World::OnActiveChanged(GameObject& object) {
    NoteFindable(object);
    if (!object.ActiveInHierarchy()) {
        DisableHierarchy(object);
    } else if (IsBuilding()) {
        _buildCreated.push_back(Weak<GameObject>(&object));
    } else {
        Wake(object);
    }
}

void World::Wake(GameObject& object) {
    Weak<GameObject> self(&object);
    // A hook may deactivate the object or add components, so both state and size are read again on
    // each turn.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (!self.Get() || !object.ActiveInHierarchy()) return;
        WakeComponent(*object.Components()[i]);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.Child(i);
        if (child->ActiveSelf() && object.ActiveInHierarchy()) Wake(*child);
    }
}

void World::WakeComponent(Component& component) {
    if (component.IsDestroying() || component._destroyed) return;
    if (!component._awoken) {
        // Set before the call, so a wake triggered from inside Awake doesn't run it twice. A
        // disabled component gets Awake too, but not OnEnable.
        component._awoken = true;
        component.Awake();
    }
    // Checked after Awake, which may have disabled the component or its object.
    if (component._enabled && !component._registered && component.GetGameObject().ActiveInHierarchy()) {
        Register(component);
        component.OnEnable();
    }
}

void World::SetComponentEnabled(Component& component, bool enabled) {
    if (component._enabled == enabled) return;
    NoteFindable(component);
    component._enabled = enabled;
    if (!component.GetGameObject().ActiveInHierarchy() || IsBuilding()) return;
    if (enabled) {
        WakeComponent(component);
    } else if (component._registered) {
        Unregister(component);
        component.OnDisable();
    }
}

void World::DisableHierarchy(GameObject& object) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& c = *object.Components()[i];
        if (!c._registered) continue;
        Unregister(c);
        c.OnDisable();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i)->ActiveSelf()) DisableHierarchy(*object.Child(i));
}

void World::Register(Component& component) {
    component._registered = true;
    component._registryIndex = _registry.size();
    _registry.push_back(&component);
    if (!component._started) _startQueue.push_back(Weak<Component>(&component));
}

void World::Unregister(Component& component) {
    component._registered = false;
    if (component._registryIndex < _registry.size() && _registry[component._registryIndex] == &component) {
        // Nulled rather than erased, because CallEach may be walking the registry; it closes the
        // gaps when its walk is done.
        _registry[component._registryIndex] = nullptr;
        _registryDirty = true;
    }
    _routines.StopAll(component);
    // Scheduled calls end with the disable; enabling the component again doesn't bring them back.
    CancelSchedules(component);
}

void World::RunStarts() {
    // A Start may create components, which land in the fresh queue; looping gives them their Start
    // in the same call.
    while (!_startQueue.empty()) {
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        for (auto& weak : queue) {
            Component* c = weak.Get();
            // One disabled before its Start is dropped here; Register queues it again when it is
            // enabled, as _started is still false.
            if (!c || c->_started || !c->_registered || c->IsDestroying()) continue;
            c->_started = true;
            c->Start();
        }
    }
}

void World::CallEach(void (Component::*hook)()) {
    // Fixed before the walk, so components registered by a hook wait for the next call. The index
    // survives the vector growing, where an iterator wouldn't.
    std::size_t count = _registry.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _registry[i];
        if (c && c->_started) (c->*hook)();
    }
    if (_registryDirty) {
        std::erase(_registry, nullptr);
        // Indices must match the closed-up list or Unregister would miss its slot: in A, null, C
        // the index of C goes from 2 to 1.
        for (std::size_t i = 0; i < _registry.size(); ++i) _registry[i]->_registryIndex = i;
        _registryDirty = false;
    }
}

// ---------------------------------------------------------------- destruction

void World::SweepDestroyed() {
    // What goes now was noted when it was marked: a search since has passed it over.
    if (!_destroyQueue.empty()) ++s_findable;
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& weak : queue) {
            Object* target = weak.Get();
            if (!target) continue;
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*object);
                continue;
            }
            auto* component = static_cast<Component*>(target);
            if (component->_registered) {
                Unregister(*component);
                component->OnDisable();
            }
            if (component->_awoken && !component->_destroyed) {
                component->_destroyed = true;
                component->OnDestroy();
            }
            GameObject& owner = component->GetGameObject();
            owner.ForgetFound();
            std::erase_if(owner._components, [&](const auto& c) { return c.get() == component; });
        }
    }
}

// The subtree's hooks run before its memory goes: first OnDisable throughout, then OnDestroy with
// parents ahead of their children, then the free. OnDestroy skips components that never had their
// Awake.
void World::DestroyNow(GameObject& object) {
    NoteFindable(object);
    if (object.ActiveInHierarchy()) DisableHierarchy(object);
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->MarkDestroying();
        for (std::size_t i = 0; i < o->Components().size(); ++i) {
            Component& c = *o->Components()[i];
            c.MarkDestroying();
            if (c._awoken && !c._destroyed) {
                c._destroyed = true;
                c.OnDestroy();
            }
        }
        for (auto& child : o->Children()) stack.push_back(child.get());
    }
    FreeObject(object);
}

void World::FreeObject(GameObject& object) {
    if (GameObject* parent = object.Parent()) {
        auto& siblings = parent->_children;
        // The parent's unique_ptr is the owner, so this line frees the object and what lies below
        // it.
        std::erase_if(siblings, [&](const auto& c) { return c.get() == &object; });
        parent->ChildrenChanged();
    } else if (object._scene) {
        object._scene->TakeRoot(object);  // the returned owner frees it here
    }
}

// ---------------------------------------------------------------- frames

void World::Frame(double realDelta) {
    _time.inFrame = true;
    ProcessPendingLoads();
    FrameTiming timing = _clock.Advance(realDelta, _time.timeScale);
    _time.unscaledDeltaTime = static_cast<float>(timing.unscaledDelta);
    _time.unscaledTime += realDelta;
    _time.realtimeSinceStartup += realDelta;

    for (auto& [type, s] : _subsystems) s->BeginFrame(*this);
    // CallEach skips components that haven't started, so those woken since the last frame start
    // here to catch this frame's physics steps.
    RunStarts();
    for (int i = 0; i < timing.physicsSteps; ++i) RunFixedStep();

    // Set after the physics steps, as each of them overwrites deltaTime with the fixed step.
    _time.deltaTime = static_cast<float>(timing.scaledDelta);
    _time.time += timing.scaledDelta;
    RunStarts();
    CallEach(&Component::Update);
    RunSchedules();
    _routines.Tick(_time);
    for (auto& [type, s] : _subsystems) s->Update(*this);
    CallEach(&Component::LateUpdate);
    for (auto& [type, s] : _subsystems) s->Render(*this);
    SweepDestroyed();
    for (auto& [type, s] : _subsystems) s->EndFrame(*this);
    ++_time.frameCount;
    _time.inFrame = false;
}

void World::RunFixedStep() {
    _time.inFixedStep = true;
    _time.deltaTime = _time.fixedDeltaTime;
    CallEach(&Component::FixedUpdate);
    for (auto& [type, s] : _subsystems) s->FixedStep(*this, _time.fixedDeltaTime);
    _time.fixedTime += _time.fixedDeltaTime;
    _time.inFixedStep = false;
    // Components created in this step start now, so the next step in the same frame already
    // reaches them.
    RunStarts();
}

void World::RunFrames(int frames, double delta) {
    for (int i = 0; i < frames; ++i) Frame(delta);
}

void World::RunSeconds(double seconds, double delta) {
    double startGame = _time.time, startReal = _time.realtimeSinceStartup;
    while (true) {
        // At time scale zero game time stands still and the loop would never end, so real time is
        // counted instead.
        bool scaled = _time.timeScale > 0;
        double elapsed = scaled ? _time.time - startGame : _time.realtimeSinceStartup - startReal;
        // The margin absorbs rounding: ten additions of 0.1 give 0.9999999999999999, which without
        // it would cost an eleventh frame to reach 1.
        if (elapsed + 1e-9 >= seconds) break;
        Frame(delta);
    }
}

// ---------------------------------------------------------------- scheduled calls

ScheduleId World::Schedule(Component& owner, std::function<void()> fn, float delay, float interval) {
    ScheduleId id = _nextScheduleId++;
    // Due in game time: a delay of 2 at time 10 falls due at 12, and the wait stretches or stops
    // with the time scale.
    _schedules.push_back({id, &owner, std::move(fn), _time.time + delay, interval});
    return id;
}

void World::CancelSchedule(ScheduleId id) {
    // Marked, not erased, since a scheduled call may cancel while RunSchedules walks the list;
    // that erases marked entries at its end.
    for (auto& s : _schedules)
        if (s.id == id) s.cancelled = true;
}

void World::CancelSchedules(const Component& owner) {
    for (auto& s : _schedules)
        if (s.owner == &owner) s.cancelled = true;
}

bool World::IsScheduled(ScheduleId id) const {
    for (const auto& s : _schedules)
        if (s.id == id) return !s.cancelled;
    return false;
}

void World::RunSchedules() {
    // Calls added during the pass lie beyond count and wait for the next one, even with no delay.
    std::size_t count = _schedules.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_schedules[i].cancelled || _schedules[i].due > _time.time + 1e-9) continue;
        auto fn = _schedules[i].fn;  // the call may add schedules and move the vector
        if (_schedules[i].interval > 0) {
            // Counted from the previous due time, so lateness doesn't add up: due at 1.0 with
            // interval 0.5 and run at 1.03, the next is 1.5. A pass makes at most one call per
            // entry.
            _schedules[i].due += _schedules[i].interval;
        } else {
            _schedules[i].cancelled = true;
        }
        fn();
    }
    std::erase_if(_schedules, [](const Scheduled& s) { return s.cancelled; });
}

// ---------------------------------------------------------------- app events

void World::Pause(bool paused) {
    // The size is read anew on each turn, so components registered by a hook are told as well;
    // unlike CallEach, this includes ones that haven't started.
    for (std::size_t i = 0; i < _registry.size(); ++i)
        if (Component* c = _registry[i]) c->OnApplicationPause(paused);
}

void World::Quit() {
    for (std::size_t i = 0; i < _registry.size(); ++i)
        if (Component* c = _registry[i]) c->OnApplicationQuit();
}

}  // namespace engine
