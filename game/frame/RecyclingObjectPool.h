#pragma once
// A pool of reusable objects made from templates, handed out by name and taken back. The templates
// come from the prefab folder "Prefab/RecyclingObject" of the pool's library.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

// Implemented by pooled objects that reset themselves when handed out or taken back.
class RecyclingObject : public engine::Component {
public:
    virtual void Init() {}
    virtual void Release() {}
};

class RecyclingObjectPool : public engine::Component {
public:
    static constexpr const char* TEMPLATE_FOLDER = "Prefab/RecyclingObject";

    // The templates the pool copies, set before it wakes (the game's prefab folder).
    std::vector<engine::Prefab> Templates;

    engine::GameObject* Get(const std::string& objectName);
    void Release(engine::GameObject& target);

    void Awake() override;

private:
    std::map<std::string, engine::GameObject*> _originalDict;
    std::map<std::string, std::vector<engine::GameObject*>> _pool;
};
