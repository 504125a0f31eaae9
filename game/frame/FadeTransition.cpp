/*
 * Takes a black overlay through a cycle of idle, fading out, waiting and fading in. FadeOut starts
 * it, and at full black the SceneNavigator on the same object is told; the screen then stays black
 * until FadeIn is called. Drawing is a renderer callback, registered while the component is
 * enabled, that reads the alpha and the fading flag.
 */
#include "frame/FadeTransition.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "frame/SceneNavigator.h"

void FadeTransition::FadeOut() {
    _fadeAlpha = 0;
    _isFading = true;
    _status = Status::FadeOut;
}

void FadeTransition::FadeInEnd() {
    _status = Status::WaitFadeOut;
    _isFading = false;
}

void FadeTransition::Update() {
    // With a FADE_TIME of 0.2 s, a 0.02 s frame changes the alpha by 0.1.
    float step = Time().unscaledDeltaTime / FADE_TIME;
    if (_status == Status::FadeOut) {
        _fadeAlpha += step;
        if (_fadeAlpha >= 1) {
            // The status changes before the navigator is told, so a FadeIn called from inside
            // FadeOutEnd is not overwritten.
            _status = Status::WaitFadeIn;
            if (SceneNavigator* navigator = GetComponent<SceneNavigator>()) navigator->FadeOutEnd();
        }
    } else if (_status == Status::FadeIn) {
        _fadeAlpha -= step;
        if (_fadeAlpha <= 0) FadeInEnd();
    }
}

// While it fades the overlay covers the whole screen in black, above everything else.
void FadeTransition::OnEnable() {
    auto* renderer = GetWorld().GetSubsystem<engine::Renderer>();
    if (!renderer) return;
    engine::Weak<FadeTransition> self(this);
    _overlayId = renderer->AddOverlay([self, renderer](engine::RenderContext& context) {
        FadeTransition* fade = self.Get();
        if (!fade || !fade->_isFading) return;
        // The counter can overshoot 0 or 1 by part of a step, so it is clamped for drawing.
        float alpha = std::clamp(fade->_fadeAlpha, 0.0f, 1.0f);
        context.FillRect(engine::Rect(0, 0, static_cast<float>(renderer->ViewWidth()),
                                      static_cast<float>(renderer->ViewHeight())),
                         engine::Color(0, 0, 0, alpha));
    }, DRAW_ORDER);
}

void FadeTransition::OnDisable() {
    auto* renderer = GetWorld().GetSubsystem<engine::Renderer>();
    if (renderer && _overlayId >= 0) renderer->RemoveLayer(_overlayId);
    _overlayId = -1;
}
