#pragma once
// A component that plays clips: one main clip (Play, Pause, UnPause, Stop, looping) and any number
// of overlapping one-shots. Each playing sound takes its own voice of the world's AudioSystem, so
// many sources sound at once; a looping clip repeats without a gap.
//
// Timing follows real time (frames' unscaled delta), so sound goes on while the game's time scale
// is 0, as it does on the device. Playback state is kept here, not read back from the mixer: a
// silent world (no AudioSystem, or one without a device) behaves exactly like one with sound,
// clips finish after their length, and tests can step it frame by frame.
//
// Disabling or destroying the component stops everything it plays.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // The main clip. Changing it while playing stops the old one.
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the main clip from its beginning (restarting it when already playing). Does nothing
    // without a clip; a disabled source logs a warning and stays silent.
    void Play();
    // Plays clip once over whatever is playing, at volumeScale (0..1) times the source's volume.
    // One-shots do not count in IsPlaying; Stop, Pause and disabling apply to them too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Stops the main clip and every one-shot; the playback time returns to 0.
    void Stop();
    // Holds the main clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();

    // Playing the main clip (false while paused or stopped, and once a non-looping clip ends).
    bool IsPlaying() const { return _playing && !_paused; }
    // Held by Pause with something to resume.
    bool IsPaused() const { return _paused; }
    // Seconds into the main clip (wraps while looping; 0 when stopped).
    float PlaybackTime() const { return static_cast<float>(_time); }

    // 0..1 (clamped); applies at once to everything playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Silences without losing the volume; applies at once.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    // Playback speed and pitch together (like a tape), clamped to 0.25..4. A change applies from the
    // next Play or PlayOneShot; a sound already playing keeps its pitch.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    // Looping of the main clip. Turning it off while playing lets the current pass finish; turning
    // it on lets a playing clip start again when it reaches its end.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // Plays the main clip each time the component becomes enabled (off by default).
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class AudioSystem;  // reads the voice for its diagnostics
    struct OneShot {
        int voice;                        // -1 when silent
        std::shared_ptr<AudioClip> clip;  // kept alive while it sounds
        float volumeScale;
        double secondsLeft;  // real seconds until it ends
    };

    AudioSystem* Acquire();
    float Gain(float scale = 1) const;
    void ApplyGain();
    bool CanPlay(const char* what) const;
    void StartMainVoice();
    void ReleaseMainVoice(bool halt);
    void ReleaseAll();

    std::shared_ptr<AudioClip> _clip;
    bool _playing = false;  // the main clip is under way (perhaps paused)
    bool _paused = false;
    double _time = 0;
    float _playPitch = 1;      // the pitch the main clip was started with
    bool _voiceLoops = false;  // the mixer repeats the main voice by itself
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
    bool _loop = false;
    bool _playOnEnable = false;
    int _voice = -1;
    AudioSystem* _system = nullptr;  // the system that lent the voices held now
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
