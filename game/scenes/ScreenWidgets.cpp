/*
 * Makes the small pieces the main scene's screens are assembled from: panels, groups, sprites,
 * labels, buttons and tweens. Group creates and places an object, Sprite and Label add a widget to
 * it, and Sliced, Body, Icon and WorldLabel refine those two. The tween helpers add a component to
 * an existing object and leave it switched off, so nothing moves until the caller samples or
 * enables it. Results are references to things the world holds, which callers go on to adjust.
 */
#include "scenes/ScreenWidgets.h"

#include "engine/core/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "screens/ScreenArt.h"

// Gives the object a UIPanel, so the depths of widgets inside order them within this panel, while
// the depth passed here orders the panel against others.
engine::GameObject& ScreenWidgets::Panel(engine::GameObject& parent, const std::string& name, int depth) {
    engine::GameObject& object = parent.GetWorld().CreateObject(name, &parent);
    object.AddComponent<engine::UIPanel>().SetDepth(depth);
    return object;
}

// The position is local to the parent and z is set to 0. No widget is added, so a group draws
// nothing itself.
engine::GameObject& ScreenWidgets::Group(engine::GameObject& parent, const std::string& name,
                                         engine::Vec2 position) {
    engine::GameObject& object = parent.GetWorld().CreateObject(name, &parent);
    object.SetLocalPosition({position.x, position.y, 0});
    return object;
}

engine::UISprite& ScreenWidgets::Sprite(engine::GameObject& parent, const std::string& name,
                                        const std::string& sprite, engine::Vec2 size, engine::Vec2 position,
                                        engine::Color color, int depth) {
    auto& widget = Group(parent, name, position).AddComponent<engine::UISprite>(sprite);
    widget.SetSize(size);
    widget.SetColor(color);
    widget.SetDepth(depth);
    return widget;
}

// Slicing keeps the sprite's borders at their own size while the middle stretches, which suits
// bars whose length changes.
engine::UISprite& ScreenWidgets::Sliced(engine::GameObject& parent, const std::string& name,
                                        const std::string& sprite, engine::Vec2 size, engine::Vec2 position,
                                        engine::Color color, int depth) {
    engine::UISprite& widget = Sprite(parent, name, sprite, size, position, color, depth);
    widget.SetType(engine::UISpriteType::Sliced);
    return widget;
}

// SizedBody picks the sprite by kind and size, so the size given there and to the widget must be
// the same. Only a card is sliced as well.
engine::UISprite& ScreenWidgets::Body(engine::GameObject& parent, const std::string& name,
                                      ScreenArt::Body kind, engine::Vec2 size, engine::Vec2 position,
                                      engine::Color color, int depth) {
    engine::UISprite& body =
        Sprite(parent, name, ScreenArt::SizedBody(kind, size), size, position, color, depth);
    if (kind == ScreenArt::Body::Card) body.SetType(engine::UISpriteType::Sliced);
    return body;
}

engine::UILabel& ScreenWidgets::Label(engine::GameObject& parent, const std::string& name,
                                      const std::string& text, float size, engine::Vec2 position,
                                      engine::Color color, bool bold, int depth) {
    auto& label = Group(parent, name, position).AddComponent<engine::UILabel>(text, size);
    label.SetColor(color);
    label.SetBold(bold);
    label.SetDepth(depth);
    return label;
}

engine::UILabel& ScreenWidgets::WorldLabel(engine::GameObject& parent, const std::string& name,
                                           const std::string& text, float size, engine::Vec2 position,
                                           bool bold) {
    // The outline grows with the text, at 9% of its size: a label of 44 gets an outline of 3.96.
    engine::UILabel& label = Label(parent, name, text, size, position, engine::Color::White(), bold);
    label.SetOutline(ScreenArt::OUTLINE, size * 0.09f);
    return label;
}

// Body sprite and button share one object, so a tween on it scales the picture and the button
// together. A round button ignores SizedBody and stretches the ROUND sprite to the given size.
void ScreenWidgets::MakeButton(engine::GameObject& object, engine::Vec2 size, engine::Color color,
                               bool round) {
    auto& body = object.AddComponent<engine::UISprite>(
        round ? std::string(ScreenArt::ROUND) : ScreenArt::SizedBody(ScreenArt::Body::Button, size));
    body.SetSize(size);
    body.SetColor(color);
    auto& button = object.AddComponent<engine::UIButton>();
    // The same colour as the body's, so the button does not change its look when it first takes on
    // its normal state.
    button.SetNormalColor(color);
    button.SetHoverColor(engine::Color::Lerp(color, engine::Color::White(), 0.12f));
    // Blending with black can shift the alpha too, so the button's own alpha is put back and a
    // translucent button stays as translucent when pressed.
    button.SetPressedColor(engine::Color::Lerp(color, engine::Color::Black(), 0.1f).WithAlpha(color.a));
    button.SetDisabledColor(engine::Color{0.75f, 0.75f, 0.78f, color.a});
}

// The depth is fixed at 1. A caller that needs another layer sets it on the returned sprite, as
// the settings cog does to stay above its folded options.
engine::UISprite& ScreenWidgets::Icon(engine::GameObject& parent, const std::string& sprite,
                                      engine::Vec2 size, engine::Vec2 position, engine::Color color) {
    return Sprite(parent, "Icon", sprite, size, position, color, 1);
}

// Both ends are local positions, not offsets from where the object stands. The object keeps its
// place until the tween runs, so callers that want it to wait at the start call Sample(0, false).
engine::TweenPosition& ScreenWidgets::Slide(engine::GameObject& target, engine::Vec2 from, engine::Vec2 to,
                                            float duration, engine::Ease ease) {
    auto& tween = target.AddComponent<engine::TweenPosition>();
    tween.from = {from.x, from.y, 0};
    tween.to = {to.x, to.y, 0};
    tween.duration = duration;
    tween.method = ease;
    tween.SetEnabled(false);
    return tween;
}

// Scales x and y alike and leaves z at 1. Starting from 0 makes the target sizeless once the start
// is applied.
engine::TweenScale& ScreenWidgets::Pop(engine::GameObject& target, float from, float to, float duration,
                                       engine::Ease ease) {
    auto& tween = target.AddComponent<engine::TweenScale>();
    tween.from = {from, from, 1};
    tween.to = {to, to, 1};
    tween.duration = duration;
    tween.method = ease;
    tween.SetEnabled(false);
    return tween;
}

// Takes the delay as an argument; with the other helpers a caller sets it on the returned tween.
engine::TweenAlpha& ScreenWidgets::Fade(engine::GameObject& target, float from, float to, float duration,
                                        float delay) {
    auto& tween = target.AddComponent<engine::TweenAlpha>();
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.delay = delay;
    tween.method = engine::Ease::OutQuad;
    tween.SetEnabled(false);
    return tween;
}

// Angles are in degrees. From 0 to -360 is one full clockwise turn that ends as it began, so the
// target rests upright at either end.
engine::TweenRotation& ScreenWidgets::Turn(engine::GameObject& target, float from, float to, float duration) {
    auto& tween = target.AddComponent<engine::TweenRotation>();
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.method = engine::Ease::OutCubic;
    tween.SetEnabled(false);
    return tween;
}
