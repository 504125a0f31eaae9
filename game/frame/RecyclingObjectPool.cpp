/*
 * Keeps a list of free objects per template name. Awake fills the set of known names, Get takes a
 * free object or makes a new one, and Release puts it back under its name.
 */
#include "frame/RecyclingObjectPool.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

void RecyclingObjectPool::Awake() {
    for (const engine::Prefab& prefab : Templates) {
        engine::GameObject& original = GetWorld().Instantiate(prefab, &GetGameObject(), {0, 0, 0});
        original.SetName(prefab.name);
        _originalDict[prefab.name] = &original;
        // The empty list registers the name; Get refuses names without an entry.
        _pool[prefab.name] = {};
        original.SetActive(false);
    }
}

engine::GameObject* RecyclingObjectPool::Get(const std::string& objectName) {
    if (objectName.empty()) {
        engine::Log::Error("名前がありません！");
        return nullptr;
    }
    auto free = _pool.find(objectName);
    if (free == _pool.end()) {
        engine::Log::Error(objectName + "はありません！");
        return nullptr;
    }
    engine::GameObject* object = nullptr;
    if (!free->second.empty()) {
        // The object released longest ago goes out first.
        object = free->second.front();
        free->second.erase(free->second.begin());
    } else {
        for (const engine::Prefab& prefab : Templates)
            if (prefab.name == objectName) object = &GetWorld().Instantiate(prefab, &GetGameObject());
        if (!object) return nullptr;
        // Release files objects by name, so the copy must carry the template's name and keep it
        // while in use.
        object->SetName(objectName);
    }
    object->SetActive(true);
    if (auto* recycling = object->GetComponent<RecyclingObject>()) recycling->Init();
    return object;
}

void RecyclingObjectPool::Release(engine::GameObject& target) {
    if (auto* recycling = target.GetComponent<RecyclingObject>()) recycling->Release();
    target.SetActive(false);
    target.SetParent(&GetGameObject());
    // Release an object once per Get: a second entry would hand it to two users.
    _pool[target.Name()].push_back(&target);
}
