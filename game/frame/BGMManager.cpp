/*
 * Drives one audio source from three pieces of state: the last name asked for, the fade flag and
 * the name queued behind a fade. PlayBGM is the one place that starts a track from its beginning;
 * unmuting and the end of a fade both go through it. Starting, stopping and pausing each clear the
 * fade flag and restore the default volume, so a half-faded level does not carry over.
 */
#include "frame/BGMManager.h"

#include "Scripts/Constants/AutoCreating/AudioName.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "frame/AutoBGMSwitcher.h"

void BGMManager::Init() {
    // The base Init builds the source and loads the clips from these four fields, so they have to
    // be set before it is called.
    _audioDirectoryPath = std::string(AudioName::BGM_FOLDER);
    _audioSourceNum = 1;
    _volumeDefult = 1;
    _isLoop = true;
    AudioManager::Init();
    GetGameObject().AddComponent<AutoBGMSwitcher>();
}

engine::AudioSource* BGMManager::Source() const {
    return _audioSourceList.empty() ? nullptr : _audioSourceList.front();
}

void BGMManager::PlayBGM(const std::string& bgmName) {
    if (bgmName.empty()) {
        engine::Log::Warning("BGM名空です。");
        return;
    }
    std::shared_ptr<engine::AudioClip> clip = FindClip(bgmName);
    if (!clip) {
        engine::Log::Warning(bgmName + "という名前のBGMがありません");
        return;
    }
    // Stored ahead of the mute check, because SetIsMute(false) replays this name.
    _lastBGMName = bgmName;

    engine::AudioSource* source = Source();
    if (!source) return;
    // Muted, the name is kept so unmuting starts it; a track already playing goes on undisturbed.
    if (_isMute) return;
    if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == bgmName) return;

    _isFadeOut = false;
    source->SetVolume(_volumeDefult);
    // Update passes this same string as bgmName, by reference, so bgmName may be empty from here
    // on and must not be read below.
    _nextAudioName.clear();
    source->SetClip(clip);
    source->Play();
}

void BGMManager::StopBGM() {
    if (engine::AudioSource* source = Source()) {
        source->Stop();
        source->SetVolume(_volumeDefult);
    }
    _isFadeOut = false;
}

void BGMManager::FadeOutBGM(const std::string& nextBGMName) {
    _nextAudioName = nextBGMName;
    _isFadeOut = true;
}

void BGMManager::ChangeLoop(bool isLoop) {
    if (engine::AudioSource* source = Source()) source->SetLoop(isLoop);
}

void BGMManager::Pause() {
    if (engine::AudioSource* source = Source()) {
        source->Pause();
        source->SetVolume(_volumeDefult);
    }
    _isFadeOut = false;
}

void BGMManager::Resume() {
    if (engine::AudioSource* source = Source()) source->UnPause();
}

void BGMManager::SetIsMute(bool isMute) {
    // PlayBGM tests the stored flag, so the base has to update it before the track is asked for
    // again.
    AudioManager::SetIsMute(isMute);
    if (isMute)
        StopBGM();
    else
        PlayBGM(_lastBGMName);
}

void BGMManager::Update() {
    if (!_isFadeOut) return;
    engine::AudioSource* source = Source();
    if (!source) return;
    // At 0.9 per second a 0.1 s frame takes off 0.09.
    float volume = source->Volume() - FADE_OUT_PER_SECOND * Time().deltaTime;
    source->SetVolume(volume);
    if (volume > 0) return;
    // Stopping first restores the volume and ends the fade, which also holds when no next track
    // follows.
    StopBGM();
    if (!_nextAudioName.empty()) PlayBGM(_nextAudioName);
}
