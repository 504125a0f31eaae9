/*
 * Turns a fill amount into a water height and switches the ready look with its pulse on or off.
 * The switch happens only on a change, so repeated calls with a full jar don't restart the pulse.
 */
#include "screens/GetSkinWidget.h"

#include <algorithm>

#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "frame/UIAdjuster.h"

void GetSkinWidget::Awake() {
    if (!UIAdjuster::IsIpad()) return;
    if (auto* slide = GetComponent<engine::TweenPosition>()) slide->to.x = -90;
}

void GetSkinWidget::SetFill(float newAmount) {
    float a = std::clamp(newAmount, 0.0f, 1.0f);
    amount = a;
    bool readyShown = readySprite && readySprite->ActiveSelf();
    // Comparing with exactly 1 works because the clamp returns 1 itself for anything at or above
    // it.
    if (a == 1 && readySprite && !readyShown) {
        readySprite->SetActive(true);
        if (scaleTweener) {
            scaleTweener->ResetToBeginning();
            scaleTweener->SetEnabled(true);
        }
    } else if (a != 1 && readyShown) {
        readySprite->SetActive(false);
        if (scaleTweener) {
            scaleTweener->ResetToBeginning();
            scaleTweener->SetEnabled(false);
        }
    }
    if (fillerMask) {
        // With min 0 and max 100, an amount of 0.375 gives 37.5, cut to 37.
        int height = static_cast<int>(static_cast<float>(min) + (static_cast<float>(max - min)) * a);
        fillerMask->SetSize({fillerMask->Size().x, static_cast<float>(height)});
    }
}
