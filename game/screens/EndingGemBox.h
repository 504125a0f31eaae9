#pragma once
// The gem box on the bonus clear, which steps aside while the offline-reward pop-up is open: its
// first child hides when the pop-up shows and comes back when it hides.
#include "engine/core/Component.h"

class EndingGemBox : public engine::Component {
public:
    // The offline-reward pop-up opened / closed.
    void OnShowPopup();
    void OnHidePopup();

private:
    void ShowChild(bool shown);
};
