#pragma once
// The world's sound output: opens the platform mixer once, lends voices (mixer channels) to
// AudioSources and caches clips by resource path.
//
// Backend checklist:
//   - device mode: SDL2_mixer at 44100 Hz, 16-bit stereo; every clip decoded into memory, so music
//     loops without a seam and several sounds mix freely; up to 256 voices at once.
//   - silent mode: the same clips, voices and bookkeeping with no device. Chosen on request (tests,
//     headless runs), or by itself when no audio device can be opened (one warning line), or when
//     another AudioSystem already owns the device.
//   - pitch: clips are resampled when played at a pitch other than 1 (speed changes with it).
//
// Add it to the world before the first AudioSource plays; it must outlive them (the world frees
// its subsystems after its scenes). Main-thread only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class AudioClip;
class AudioSource;

enum class AudioMode { Device, Silent };

class AudioSystem : public Subsystem {
public:
    static constexpr int MAX_VOICES = 256;

    explicit AudioSystem(AudioMode mode = AudioMode::Device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when sound reaches a device; false when running silent.
    bool HasDevice() const { return _device; }

    // A clip by resource path ("Audio/SE/SE_Button"; .ogg, then .wav). The same path always gives
    // the same clip. A missing or unreadable file logs one line per path ("Audio clip not found:
    // <path>") and gives null.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    // Every clip in a resource folder ("Audio/SE"), sorted by name; a missing folder logs a warning.
    std::vector<std::shared_ptr<AudioClip>> LoadFolder(const std::string& folder);

    // Diagnostics. Voices sounding: with a device, those the mixer is still playing (a finished
    // sound may ring out a last buffer); silent, those whose sound has not run its length.
    int SoundingVoices() const;
    // The gain (0..1) the mixer applies to source's main clip, or -1 when it holds no voice.
    float VoiceVolume(const AudioSource& source) const;

private:
    friend class AudioSource;
    struct Voice {
        bool lent = false;
        bool active = false;  // started and not yet finished, as its source counts time
        float volume = 1;
    };

    // Voices for AudioSource: -1 when all MAX_VOICES are busy (the sound is dropped, logged once).
    int AcquireVoice();
    // Gives a voice back; halt cuts it off, otherwise it rings out what the mixer still has.
    void ReleaseVoice(int voice, bool halt);
    // The sound has run its length; the voice stays lent so its source's next sound takes the
    // same one. halt stops a voice the mixer would otherwise repeat.
    void FinishVoice(int voice, bool halt);
    void StartVoice(int voice, AudioClip& clip, float pitch, bool loop, float volume);
    void SetVoiceVolume(int voice, float volume);
    // Pausing also cancels a pending EndVoiceAfter (the mixer's timer would run on).
    void PauseVoice(int voice);
    void ResumeVoice(int voice);
    // Lets a looping voice end after seconds more of playback.
    void EndVoiceAfter(int voice, float seconds);

    std::shared_ptr<AudioClip> Decode(const std::string& path, const std::string& file);
    bool VoiceMixing(int voice) const;
    bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(_voices.size()); }

    bool _device = false;
    int _frequency = 0;  // of the open device
    int _channels = 0;
    bool _warnedFull = false;
    std::vector<Voice> _voices;
    std::map<std::string, std::shared_ptr<AudioClip>> _clips;
    std::set<std::string> _missing;
};

}  // namespace engine
