#pragma once
// A loaded scene: a name, its build number and the root objects it owns.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    World& GetWorld() const { return *_world; }

    // Creates a root object in this scene (under parent when given).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class World;
    friend class GameObject;
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    void AddRoot(std::unique_ptr<GameObject> object);

    World* _world;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
