#pragma once
// The small vocabulary the main scene's builders are written in: a panel, a sprite, a label, a
// button made of a body, an icon and a caption, and the widget tweens the screens play. Each call
// makes one object under a parent and returns it, so a builder reads top-down as the layout it
// makes. Tweens are made stopped: the screens decide when they play.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "engine/tween/Ease.h"
#include "screens/ScreenArt.h"

namespace engine {
class GameObject;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine

class ButtonAssistant;

class ScreenWidgets {
public:
    static engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, int depth);
    // An empty object (a group, a slot for an anchor).
    static engine::GameObject& Group(engine::GameObject& parent, const std::string& name,
                                     engine::Vec2 position = {});
    static engine::UISprite& Sprite(engine::GameObject& parent, const std::string& name,
                                    const std::string& sprite, engine::Vec2 size, engine::Vec2 position = {},
                                    engine::Color color = engine::Color::White(), int depth = 0);
    // Sliced sprites keep their rounded corners at any size.
    static engine::UISprite& Sliced(engine::GameObject& parent, const std::string& name,
                                    const std::string& sprite, engine::Vec2 size, engine::Vec2 position = {},
                                    engine::Color color = engine::Color::White(), int depth = 0);
    // A card, pill or button body painted at exactly this size.
    static engine::UISprite& Body(engine::GameObject& parent, const std::string& name, ScreenArt::Body kind,
                                  engine::Vec2 size, engine::Vec2 position = {},
                                  engine::Color color = engine::Color::White(), int depth = 0);
    static engine::UILabel& Label(engine::GameObject& parent, const std::string& name,
                                  const std::string& text, float size, engine::Vec2 position = {},
                                  engine::Color color = engine::Color::White(), bool bold = false,
                                  int depth = 2);
    // White text with a thin dark outline, for text drawn over the level.
    static engine::UILabel& WorldLabel(engine::GameObject& parent, const std::string& name,
                                       const std::string& text, float size, engine::Vec2 position = {},
                                       bool bold = true);

    // A button: a tinted body (round when size is square and round is set, else a sliced pill), a
    // toolkit button that squashes on press, and a ButtonAssistant-derived component T.
    template <typename T>
    static T& Button(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                     engine::Vec2 position, engine::Color color, bool round);
    // A white icon centred on a button (or anywhere).
    static engine::UISprite& Icon(engine::GameObject& parent, const std::string& sprite, engine::Vec2 size,
                                  engine::Vec2 position = {}, engine::Color color = engine::Color::White());

    static engine::TweenPosition& Slide(engine::GameObject& target, engine::Vec2 from, engine::Vec2 to,
                                        float duration, engine::Ease ease = engine::Ease::OutBack);
    static engine::TweenScale& Pop(engine::GameObject& target, float from, float to, float duration,
                                   engine::Ease ease = engine::Ease::OutBack);
    static engine::TweenAlpha& Fade(engine::GameObject& target, float from, float to, float duration,
                                    float delay = 0);
    static engine::TweenRotation& Turn(engine::GameObject& target, float from, float to, float duration);

private:
    static void MakeButton(engine::GameObject& object, engine::Vec2 size, engine::Color color, bool round);
};

#include "engine/core/GameObject.h"

template <typename T>
T& ScreenWidgets::Button(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                         engine::Vec2 position, engine::Color color, bool round) {
    engine::GameObject& object = Group(parent, name, position);
    MakeButton(object, size, color, round);
    return object.AddComponent<T>();
}
