#pragma once
// The base of everything drawn in the UI: a rectangle of Size() UI units placed by its object's
// local pose around Pivot() (0..1 of the size from the bottom-left; 0.5, 0.5 is the centre), a
// colour whose alpha is its opacity, and a depth that orders it among the widgets of its panel
// (higher on top; equal depths draw in tree order). A widget's drawn alpha is its own alpha times
// the alpha of every widget on the objects above it, so fading a screen's root widget or panel
// fades the whole screen. Tintable, so colour and alpha tweens drive it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/core/Vec.h"
#include "engine/render/Affine2.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderContext;
class UIRoot;

class UIWidget : public Component, public Tintable {
public:
    virtual Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) {
        _size = size;
        _sizeSet = true;
    }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Color GetTint() const override { return _color; }
    void SetTint(const Color& color) override { _color = color; }

    // Own alpha times that of every enabled widget on the objects above, up to the root.
    float FinalAlpha() const;
    // The widget's rectangle in its object's local units.
    Rect LocalRect() const;
    // Whether a screen point (pixels, origin bottom-left) lands inside the rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;
    UIRoot* Root() const;

    // Object → UI space of its root, composed from the local poses below the root. With
    // pressScale, buttons' press squash is included (what is drawn, not what is hit).
    static Affine2 TransformOf(const GameObject& object, bool pressScale = false);
    // The same with `scaled` (the object or one above it) at local scale `scale`: where a scale
    // tween on `scaled` draws the object.
    static Affine2 TransformWith(const GameObject& object, const GameObject& scaled, float scale);
    // Whether a screen point lands inside a local rectangle of an object under a UI root.
    static bool ContainsScreenPoint(const GameObject& object, const Rect& local, Vec2 screen);

    // Draws the widget; transform maps its object's local units to UI units and color already
    // carries the drawn alpha.
    virtual void DrawWidget(RenderContext& /*context*/, const Affine2& /*transform*/, const Color& /*color*/) {}
    // Panels group the depth of the widgets below them.
    virtual bool IsPanel() const { return false; }

protected:
    // Whether SetSize gave the widget a size (labels otherwise take their text's).
    bool SizeWasSet() const { return _sizeSet; }

private:
    Vec2 _size{100, 100};
    bool _sizeSet = false;
    Vec2 _pivot{0.5f, 0.5f};
    int _depth = 0;
    Color _color = Color::White();
};

}  // namespace engine
