#pragma once
// Frame-by-frame sprite animations: a UI sprite showing the sprite named NameFormat with {0}
// replaced by the frame number, and a world sprite showing Images[frame]. Frames run Min+1 … Max,
// then wrap to Min when looping, or stop on Max.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class UISprite;
}  // namespace engine

// The stepping shared by both animators.
class SpriteFrameStepper {
public:
    // The frame after current: one on, wrapping to min when looping, held at max otherwise.
    static int Next(int current, int min, int max, bool loop);
};

class CustomSpriteAnimation : public engine::Component {
public:
    std::string NameFormat = "{0}";
    float Rate = 0.1f;
    int Min = 0;
    int Max = 0;
    bool Loop = false;

    int Frame() const { return _idx; }
    void Start() override;

private:
    void Step();

    engine::UISprite* _sprite = nullptr;
    int _idx = 0;
};

class CustomWorldSpriteAnimation : public engine::Component {
public:
    static constexpr float MAX_START_OFFSET = 0.5f;

    std::vector<std::string> Images;
    float Rate = 0.1f;
    int Min = 0;
    int Max = 0;
    bool Loop = false;

    int Frame() const { return _idx; }
    void Start() override;

private:
    void Step();

    engine::SpriteRenderer* _sprite = nullptr;
    int _idx = 0;
};
