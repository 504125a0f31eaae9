#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr float MIN_PITCH = 0.25f;
constexpr float MAX_PITCH = 4.0f;
}  // namespace

AudioSource::AudioSource() = default;

// The world frees its objects without running hooks when it closes, so the voices are given back
// here too (the system outlives every source: the world frees subsystems last).
AudioSource::~AudioSource() {
    ReleaseAll();
}

// ---------------------------------------------------------------- playing

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    if (_playing) {
        ReleaseMainVoice(true);
        _playing = false;
        _time = 0;
        if (_oneShots.empty()) _paused = false;  // nothing left to resume
    }
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !CanPlay("Play")) return;
    if (_paused) {
        _paused = false;
        if (_system)
            for (auto& shot : _oneShots) _system->ResumeVoice(shot.voice);
    }
    _playing = true;
    _time = 0;
    _playPitch = _pitch;
    StartMainVoice();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    OneShot shot{-1, clip, std::clamp(volumeScale, 0.0f, 1.0f), clip->Length() / _pitch};
    if (AudioSystem* audio = Acquire()) {
        shot.voice = audio->AcquireVoice();
        audio->StartVoice(shot.voice, *clip, _pitch, false, Gain(shot.volumeScale));
        if (_paused) audio->PauseVoice(shot.voice);
    }
    _oneShots.push_back(std::move(shot));
}

void AudioSource::Stop() {
    ReleaseAll();
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::Pause() {
    if (_paused || (!_playing && _oneShots.empty())) return;
    _paused = true;
    if (!_system) return;
    _system->PauseVoice(_voice);
    for (auto& shot : _oneShots) _system->PauseVoice(shot.voice);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (!_system) return;
    _system->ResumeVoice(_voice);
    for (auto& shot : _oneShots) _system->ResumeVoice(shot.voice);
    // Pausing cancelled the end of a loop that was switched off; set it again from here.
    if (_playing && !_loop && _voiceLoops) SetLoop(false);
}

// ---------------------------------------------------------------- settings

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    // A voice the mixer repeats by itself has to be told where this pass ends. While paused the
    // mixer's timer would run on, so UnPause does it instead.
    if (!loop && _playing && _voiceLoops && !_paused) {
        _voiceLoops = false;
        if (_system && _clip)
            _system->EndVoiceAfter(_voice, static_cast<float>((_clip->Length() - _time) / _playPitch));
    }
}

// ---------------------------------------------------------------- hooks

void AudioSource::OnEnable() {
    if (_playOnEnable && _clip) Play();
}

void AudioSource::Update() {
    if (_paused) return;
    double dt = Time().unscaledDeltaTime;

    // One-shots end after their length in real time; the mixer rings out what it has left.
    for (auto& shot : _oneShots) {
        shot.secondsLeft -= dt;
        if (shot.secondsLeft <= 0 && _system) _system->ReleaseVoice(shot.voice, false);
    }
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.secondsLeft <= 0; });

    if (!_playing) return;
    _time += dt * _playPitch;
    double length = _clip->Length();
    if (_time < length) return;
    if (_loop && length > 0) {
        _time = std::fmod(_time, length);
        // Looping was switched on during a single pass: that voice has ended, so start another.
        if (!_voiceLoops) StartMainVoice();
        return;
    }
    // Ended by itself: the voice stays with this source, so playing again cuts its own tail
    // rather than another sound.
    _playing = false;
    _time = 0;
    if (_system) _system->FinishVoice(_voice, _voiceLoops);
    _voiceLoops = false;
}

void AudioSource::OnDisable() {
    Stop();
}

// ---------------------------------------------------------------- voices

AudioSystem* AudioSource::Acquire() {
    if (!_system) _system = GetWorld().GetSubsystem<AudioSystem>();
    return _system;
}

float AudioSource::Gain(float scale) const {
    return _mute ? 0.0f : _volume * scale;
}

void AudioSource::ApplyGain() {
    if (!_system) return;
    _system->SetVoiceVolume(_voice, Gain());
    for (auto& shot : _oneShots) _system->SetVoiceVolume(shot.voice, Gain(shot.volumeScale));
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on '" + GetGameObject().Name() + "' is disabled: " + what + " ignored");
    return false;
}

void AudioSource::StartMainVoice() {
    _voiceLoops = false;
    AudioSystem* audio = Acquire();
    if (!audio) return;  // a world without sound: the clock above still runs
    if (_voice < 0) _voice = audio->AcquireVoice();
    if (_voice < 0) return;
    _voiceLoops = _loop;
    audio->StartVoice(_voice, *_clip, _playPitch, _loop, Gain());
}

void AudioSource::ReleaseMainVoice(bool halt) {
    if (_system && _voice >= 0) _system->ReleaseVoice(_voice, halt);
    _voice = -1;
    _voiceLoops = false;
}

void AudioSource::ReleaseAll() {
    ReleaseMainVoice(true);
    if (_system)
        for (auto& shot : _oneShots) _system->ReleaseVoice(shot.voice, true);
    _oneShots.clear();
}

}  // namespace engine
