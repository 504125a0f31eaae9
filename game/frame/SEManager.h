#pragma once
// A pool of 30 one-shot sources for the sound effects of "Audio/SE". A sound asked for while
// every source is busy is dropped; nothing plays while the player has muted the game.
#include <string>
#include <vector>

#include "frame/AudioManager.h"

class SEManager : public AudioManager<SEManager> {
public:
    static constexpr int SOURCE_COUNT = 30;

    // The app's sound-effect entry point: plays seName after delay seconds of real time (at once
    // for 0, so a button's click sounds with its press), through PlayDelaySE, which decides then
    // whether it is heard. Sound keeps time while the game is paused, so the delay does too.
    void PlaySE(const std::string& seName, float delay = 0, float pitch = 1, float volume = 1);
    // When not muted, plays seName on the first source that is not playing; none free: nothing.
    void PlayDelaySE(const std::string& seName, float pitch = 1, float volume = 1);
    // Starts seName on seSource at that pitch and volume.
    void Play(engine::AudioSource& seSource, float pitch, float volume, const std::string& seName);
    // Stops every source whose current clip has that name.
    void StopSE(const std::string& seName);
    bool IsBGM() const override { return false; }

    void Update() override;

protected:
    void Init() override;

private:
    struct DelayedSE {
        std::string seName;
        float pitch;
        float volume;
        double dueAt;  // real seconds since start
    };
    std::vector<DelayedSE> _delayedSEList;
};
