/*
 * Lists the enabled cameras of the whole process, from which Main picks one for a world, and
 * converts between world units and screen pixels. The conversions share ScreenSize, PixelsPerUnit
 * and the object's position, so the two point methods undo each other. WorldToPixels flips y as
 * well, since its rows count down from the top.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

// Enabled cameras, so finding the main one does not walk every scene. Cameras leave it when
// disabled and when freed (a world frees its objects without running their hooks).
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) { std::erase(Enabled(), camera); }

}  // namespace

Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
    // Listed once even if enabled twice; the order of enabling decides Main's untagged fallback.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

// The floor keeps PixelsPerUnit from dividing by zero or turning negative.
void Camera::SetOrthographicSize(float size) { _orthographicSize = std::max(size, 1e-4f); }

Camera* Camera::Main() {
    World* world = World::Current();
    return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world) {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (&c->GetWorld() != &world || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Vec2 Camera::ScreenSize() const {
    return {static_cast<float>(std::max(Device::ScreenWidth(), 1)), static_cast<float>(std::max(Device::ScreenHeight(), 1))};
}

// A view 1000 pixels high at size 5 shows 10 units, so 100 pixels per unit.
float Camera::PixelsPerUnit() const { return ScreenSize().y / (2 * _orthographicSize); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 size = ScreenSize();
    float ppu = PixelsPerUnit();
    Vec3 eye = GetGameObject().Position();
    return {eye.x + (screen.x - size.x * 0.5f) / ppu, eye.y + (screen.y - size.y * 0.5f) / ppu, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 size = ScreenSize();
    float ppu = PixelsPerUnit();
    Vec3 eye = GetGameObject().Position();
    return {(world.x - eye.x) * ppu + size.x * 0.5f, (world.y - eye.y) * ppu + size.y * 0.5f, world.z - eye.z};
}

Rect Camera::WorldRect() const {
    Vec2 half = ScreenSize() * (0.5f / PixelsPerUnit());
    Vec2 eye = GetGameObject().Position().XY();
    return {eye.x - half.x, eye.y - half.y, half.x * 2, half.y * 2};
}

Affine2 Camera::WorldToPixels() const {
    Vec2 size = ScreenSize();
    float ppu = PixelsPerUnit();
    Vec2 eye = GetGameObject().Position().XY();
    // Read right to left: the eye moves to the origin, units become pixels with y turned down, and
    // the origin moves to the view's centre. At 100 pixels per unit in a view 1000 high, a point 1
    // unit above the eye lands at y = 400.
    return Affine2::Translate(size * 0.5f) * Affine2::Scale({ppu, -ppu}) * Affine2::Translate(Vec2{} - eye);
}

}  // namespace engine
