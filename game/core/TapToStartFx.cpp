/*
 * Flips the tint's alpha on a repeating timer; a sprite is preferred over a label.
 */
#include "core/TapToStartFx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void TapToStartFx::Start() {
    if (auto* sprite = GetComponent<engine::UISprite>()) _widget = sprite;
    else if (auto* label = GetComponent<engine::UILabel>()) _widget = label;
    if (_widget) _color = _widget->GetTint();
    Schedule([this] { Blink(); }, BLINK_SECONDS, BLINK_SECONDS);
}

void TapToStartFx::Blink() {
    // _idx starts at 1, so the first blink hides and the second shows.
    if (_widget) _widget->SetTint(_color.WithAlpha(_idx % 2 == 1 ? 0.0f : 1.0f));
    ++_idx;
}
