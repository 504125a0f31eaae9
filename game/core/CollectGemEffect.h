#pragma once
// The gem-collecting animation of the reward screens: gems burst out of a source, drift, then stream
// into the gem counter one after another.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vec.h"

namespace engine {
class UILabel;
class TweenScale;
}  // namespace engine

class CollectGemEffect : public engine::Component {
public:
    static constexpr int AMOUNT = 50;
    static constexpr const char* GEM_50 = "50";

    // ---- set by the scene ----
    engine::Prefab gemTemplate;
    float spreadRange = 200;
    engine::GameObject* source = nullptr;
    engine::GameObject* destination = nullptr;
    engine::UILabel* gemValueLable = nullptr;
    engine::Event<> onEnded;

    void Trigger(const std::string& gemValue, int visualAmount);
    void EditorTrigger();
    static engine::Vec3 GetRandomPointInRange(float radius);
    int Arrived() const { return counter; }

    void Start() override;

private:
    void Fly(engine::GameObject& gem, int index, int visualAmount);
    void Land(engine::GameObject& gem, int visualAmount);

    std::array<engine::GameObject*, AMOUNT> pool{};
    int counter = 0;
};
