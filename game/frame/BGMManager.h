#pragma once
// Plays one looping music track from "Audio/BGM", with fade-out and pause, following the player's
// mute setting. While muted a requested track is only remembered, and unmuting starts it.
#include <string>

#include "frame/AudioManager.h"

class BGMManager : public AudioManager<BGMManager> {
public:
    // Volume lost per second of game time while fading out.
    static constexpr float FADE_OUT_PER_SECOND = 0.9f;

    // Starts the track from its beginning, unless it is already playing. An empty or unknown name
    // writes a warning and changes nothing. Remembered as the track to restart on unmuting.
    void PlayBGM(const std::string& bgmName);
    // Stops the music and ends any fade-out; the volume returns to normal.
    void StopBGM();
    // Fades the music out over about 1.1 s, then starts nextBGMName (nothing when it is empty).
    void FadeOutBGM(const std::string& nextBGMName);
    void ChangeLoop(bool isLoop);
    // Holds the track where it is (pause button) and ends any fade-out; Resume goes on from there.
    void Pause();
    void Resume();
    // Muting stops the music; unmuting restarts the last track asked for.
    void SetIsMute(bool isMute) override;
    bool IsBGM() const override { return true; }
    bool IsFadingOut() const { return _isFadeOut; }

    void Update() override;

protected:
    // Settings, the base's sources and clips, then the AutoBGMSwitcher beside it.
    void Init() override;

private:
    engine::AudioSource* Source() const;

    std::string _lastBGMName;
    bool _isFadeOut = false;
};
