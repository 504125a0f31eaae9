#pragma once
// The base of every tappable control: a component placed beside the toolkit's button on the same
// object. The toolkit delivers a tap to OnClick; the base plays the common button sound, then
// raises onClick. Subclasses add their action after calling the base, or replace the click
// entirely (then neither the sound nor onClick happens).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class UIButton;
}

class ButtonAssistant : public engine::Component {
public:
    static constexpr const char* CLICK_SOUND = "SE_Button";

    // Raised after the click sound was asked for, in the order the actions were added.
    engine::Event<> onClick;

    // Takes the toolkit button of this object; subclasses that override it call it first.
    void Awake() override;
    // The click sound through SEManager (when there is one), then onClick.
    void OnClick() override;

    engine::UIButton* Button() const { return _button; }

protected:
    engine::UIButton* _button = nullptr;
};
