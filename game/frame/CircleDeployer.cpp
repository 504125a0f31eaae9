/*
 * Spaces an object's children evenly on a circle, taking their order from their names rather than
 * from the hierarchy.
 */
#include "frame/CircleDeployer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

void CircleDeployer::Deploy() {
    engine::GameObject& self = GetGameObject();
    std::vector<engine::GameObject*> children;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) children.push_back(self.Child(i));
    // Names compare as text, so "10" comes before "2"; pad numbers to keep the intended order.
    std::sort(children.begin(), children.end(),
              [](const engine::GameObject* a, const engine::GameObject* b) { return a->Name() < b->Name(); });
    engine::Vec3 centre = self.Position();
    float n = static_cast<float>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Four children get 90, 0, -90 and -180 degrees: top, right, bottom, left. Without
        // children the loop is skipped, so n is not zero here.
        float theta = (90.0f - 360.0f / n * static_cast<float>(i)) * engine::DEG_TO_RAD;
        children[i]->SetPosition({centre.x + _radius * std::cos(theta), centre.y + _radius * std::sin(theta), centre.z});
    }
}
