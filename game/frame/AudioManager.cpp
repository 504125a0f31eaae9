/*
 * Gives each manager its own set of audio sources and a table of clips by name, both filled by
 * Init. Start takes over the mute setting and follows its changes until the destructor
 * unsubscribes.
 */
#include "frame/AudioManager.h"

#include "data/UserData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "frame/BGMManager.h"
#include "frame/SEManager.h"

// The handler captures this, so it must not outlast the object; an unset token means Start never
// subscribed.
template <typename T>
AudioManager<T>::~AudioManager() {
    // The managers outlive every scene, but a test's world does not outlive the process's events.
    if (_muteToken) UserData::OnChangeMuteSetting.Remove(_muteToken);
}

// Sound goes straight to the world's AudioSystem: there is no listener component to add.
template <typename T>
void AudioManager<T>::Init() {
    engine::GameObject& object = this->GetGameObject();
    for (int i = 0; i < _audioSourceNum; ++i) {
        auto& source = object.template AddComponent<engine::AudioSource>();
        source.SetPlayOnEnable(false);
        source.SetVolume(_volumeDefult);
        source.SetLoop(_isLoop);
        _audioSourceList.push_back(&source);
    }
    // Clips are keyed by name, so of two with the same name the later one stays.
    for (auto& clip : engine::AudioClip::LoadFolder(this->GetWorld(), _audioDirectoryPath))
        _audoClipDic[clip->Name()] = clip;
}

template <typename T>
void AudioManager<T>::Start() {
    // The event reports only later assignments, so the present setting has to be read separately.
    _isMute = UserData::IsMute();
    _muteToken = UserData::OnChangeMuteSetting.Add([this](bool isMute) { SetIsMute(isMute); });
}

template <typename T>
void AudioManager<T>::SetIsMute(bool isMute) {
    _isMute = isMute;
}

template <typename T>
void AudioManager<T>::ChangePitch(float pitch) {
    if (pitch == _pitch) return;
    for (engine::AudioSource* source : _audioSourceList) source->SetPitch(pitch);
    _pitch = pitch;
}

template <typename T>
std::shared_ptr<engine::AudioClip> AudioManager<T>::FindClip(const std::string& name) const {
    auto it = _audoClipDic.find(name);
    return it == _audoClipDic.end() ? nullptr : it->second;
}

// The member bodies are visible only here, so each manager type needs its instantiation in this
// place to link.
template class AudioManager<BGMManager>;
template class AudioManager<SEManager>;
