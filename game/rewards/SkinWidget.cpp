/*
 * Passes a slot's sprite name on to its icon, if set.
 */
#include "rewards/SkinWidget.h"

#include "engine/ui/UISprite.h"

void SkinWidget::SetSprite(const std::string& spriteName) {
    if (skinSprite) skinSprite->SetSpriteName(spriteName);
}
