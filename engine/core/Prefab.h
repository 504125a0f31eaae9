#pragma once
// A template for copies: a name and the code that fills a fresh object with its components and
// children. World::Instantiate makes a copy; the template itself never lives in a scene.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;

    bool Valid() const { return static_cast<bool>(build); }
};

}  // namespace engine
