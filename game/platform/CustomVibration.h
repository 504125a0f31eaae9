#pragma once
// Haptic feedback, gated by the player's vibration setting.

enum class EVibrationType {
    VibrateSuperLight_Peek = 0,
    VibrateLight_Pop = 1,
    VibrateLightLong_Cancelled = 2,
    Success = 3,
    Failed = 4,
};

class CustomVibration {
public:
    // The app's haptic entry point: with vibration off it logs "NO VIBRATE !!!"; with it on this
    // platform makes no haptic of its own.
    static void Do(EVibrationType type, bool fallback);
    // One vibration with the system's default pattern, when vibration is on.
    static void Vibrate();
};
