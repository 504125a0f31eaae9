/*
 * Turns touches on the button into an open or closed gate. Start places the button, and _canTouch
 * holds Update back until TOUCH_DELAY has passed. From then on Update reads the touches into
 * _touching, and ShowState copies that flag to the gate, the halo and the sprites. In the tutorial
 * touches are not read here, so presses come through On and Off. hasFirstTouch is static, so all
 * buttons share it.
 */
#include "core/ReleaseButton.h"

#include <cmath>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "core/GameController.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/CommonNativeManager.h"
#include "stages/MasterController.h"

void ReleaseButton::Start() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    StickToScreenEdge();
    // Its first press, as soon as touches are taken, swaps in looks not drawn yet: they are made
    // now, with the level's load, not in that frame of play.
    PrepareFirstPress();
    hasFirstTouch = false;
    if (UserData::CanSendFacebookEvent()) {
        if (CommonNativeManager::Exists()) CommonNativeManager::Instance()->ReportAnalytic("GamePlayCount");
        // Clearing the flag keeps the next button's Start from reporting the same play again.
        UserData::SetCanSendFacebookEvent(false);
    }
    Schedule([this] { StartTouch(); }, TOUCH_DELAY);
}

// The right-hand button sits against the right edge of the view, sticking out by 2.5 % of its
// width; the mirrored one against the left edge.
void ReleaseButton::StickToScreenEdge() {
    engine::Camera* camera = engine::Camera::Main();
    if (!_sprite || !camera || engine::Device::ScreenHeight() <= 0) return;
    // Half the view's width in world units: an orthographic size of 5 on a 1000 x 2000 screen
    // gives 5 * 2 / 2000 * 1000 * 0.5 = 2.5.
    float halfWidth = camera->OrthographicSize() * 2 / engine::Device::ScreenHeight() *
                      engine::Device::ScreenWidth() * 0.5f;
    float w = _sprite->Bounds().Width();
    engine::Vec3 p = GetGameObject().Position();
    bool mirrored = std::lround(GetGameObject().LocalScale().x) < 0;
    // With halfWidth 2.5 and w 1, x is 2.025 on the right and -2.025 when mirrored. No camera
    // position is added, so this relies on a view centred on x = 0.
    p.x = mirrored ? 0.5f * w - halfWidth - 0.025f * w : halfWidth - 0.5f * w + 0.025f * w;
    p.z = 0;
    GetGameObject().SetPosition(p);
}

void ReleaseButton::PrepareFirstPress() const {
    if (Sprite1) Sprite1->PrepareAs(SpriteOff1);
    if (Sprite2) Sprite2->PrepareAs(SpriteOff2);
    if (auto* halo = TapBlock ? TapBlock->GetComponent<engine::SpriteRenderer>() : nullptr) halo->Prepare();
}

void ReleaseButton::Update() {
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    bool skipPopup = MasterController::Exists() && MasterController::Instance()->ShowingSkipPopup;
    if ((controller && controller->IsGameOver) || skipPopup || !_canTouch) return;
    bool tutorial = UserData::IsTutorial();
    ReadTouches(tutorial);
    ShowState();
    if (_touching) {
        hasFirstTouch = true;
    } else if (controller && !UserData::RandomLevel().Empty() && UserData::RandomLevel()[0] == SceneName::GAME_3) {
        controller->UpdatePressBar();
    }
    engine::Input* input = GetWorld().GetSubsystem<engine::Input>();
    // Releases the button when no finger is left, even if no Ended touch was seen for it. It runs
    // after ShowState, so the released look follows on the next update.
    if (!tutorial && (!input || input->TouchCount() == 0)) _touching = false;
}

void ReleaseButton::ReadTouches(bool tutorial) {
    engine::Input* input = GetWorld().GetSubsystem<engine::Input>();
    if (!input || tutorial) return;
    int count = input->TouchCount();
    for (int i = 0; i < count; ++i) {
        engine::Touch touch = input->GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            // Only the start of a touch is tested against the bounds, so a finger that slides off
            // keeps the button held.
            if (Contains(touch.position)) {
                _touching = true;
                if (GameController::Exists()) GameController::Instance()->ShowThresholdWarning(false);
            }
        } else if (touch.phase == engine::TouchPhase::Ended && _touching) {
            // A lone finger releases the button wherever it lifts; with more fingers down, only
            // one lifting over the button does.
            if (count < 2 || Contains(touch.position)) _touching = false;
        }
    }
}

bool ReleaseButton::Contains(engine::Vec2 screenPoint) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !_sprite) return false;
    engine::Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    _mousePosition = {world.x, world.y};
    return _sprite->Bounds().Contains(_mousePosition);
}

void ReleaseButton::ShowState() {
    if (Trigger) Trigger->SetTrigger(_touching);
    if (TapBlock) TapBlock->SetActive(_touching);
    if (Sprite1) Sprite1->SetSprite(_touching ? SpriteOff1 : SpriteOn1);
    if (Sprite2) Sprite2->SetSprite(_touching ? SpriteOff2 : SpriteOn2);
}

// Applies the released state directly, because Update returns before ShowState once the game is
// over.
void ReleaseButton::Disable() {
    if (Trigger) Trigger->SetTrigger(false);
    _touching = false;
    if (Sprite1) Sprite1->SetSprite(SpriteOn1);
    if (Sprite2) Sprite2->SetSprite(SpriteOn2);
}
