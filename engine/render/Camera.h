#pragma once
// An orthographic camera: it looks at the world around its object's position, shows
// OrthographicSize world units above and below its centre (the width follows the screen's
// aspect), and fills the background with its colour. Its rotation and scale are not used.
//
// Screen points are game-view pixels, origin bottom-left, y up, the same as touch positions;
// screen z is the distance in front of the camera.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/render/Affine2.h"
#include "engine/render/Rect.h"

namespace engine {

class World;

class Camera : public Component {
public:
    ~Camera() override;

    float OrthographicSize() const { return _orthographicSize; }
    // Half the visible height in world units (positive).
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    // The camera the current world renders through: the enabled camera tagged "MainCamera", else
    // the first enabled one; null when there is none.
    static Camera* Main();
    static Camera* Main(const World& world);

    // The game view in pixels (engine::Device's screen size).
    Vec2 ScreenSize() const;
    float PixelsPerUnit() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The visible part of the world.
    Rect WorldRect() const;
    // World units to target pixels with the origin at the view's top-left (what drawing uses).
    Affine2 WorldToPixels() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5;
    Color _background{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace engine
