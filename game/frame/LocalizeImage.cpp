/*
 * Start rebuilds the sprite's name under cnAtlas and gives it to the sprite and to a button found
 * on the same object.
 */
#include "frame/LocalizeImage.h"

#include "engine/device/Device.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

bool LocalizeImage::IsChinese() {
    using engine::SystemLanguage;
    SystemLanguage language = engine::Device::Language();
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

void LocalizeImage::Start() {
    _button = GetComponent<engine::UIButton>();
    sprite = GetComponent<engine::UISprite>();
    if (!IsChinese() || !sprite) return;
    std::string name = sprite->SpriteName();
    std::string::size_type slash = name.rfind('/');
    // Keeps what follows the last slash: "UI/play" with cnAtlas "Localize/cn" becomes
    // "Localize/cn/play".
    std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string localized = cnAtlas.empty() ? leaf : cnAtlas + "/" + leaf;
    sprite->SetSpriteName(localized);
    if (_pixelPerfect) sprite->MakePixelPerfect();
    // The button takes a sprite name per state, so all four are replaced along with the sprite's
    // own.
    if (_button) {
        _button->SetNormalSprite(localized);
        _button->SetHoverSprite(localized);
        _button->SetPressedSprite(localized);
        _button->SetDisabledSprite(localized);
    }
}
