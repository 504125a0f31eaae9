#pragma once
// Base of the two permanent audio managers on the "AudioManager" object: a set of sources on that
// object, the clips of one resource folder by name, and a local copy of the player's mute setting.
//
// Each manager sets its folder, source count, volume and loop flag in its own Init before calling
// this Init. From its first frame it follows UserData::OnChangeMuteSetting. Main-thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/SingletonComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

template <typename T>
class AudioManager : public SingletonComponent<T> {
public:
    ~AudioManager() override;

    // Reads the mute setting and starts following its changes.
    void Start() override;
    // Stores the flag; the music manager also stops or restarts its track.
    virtual void SetIsMute(bool isMute);
    // Sets every source's pitch when it differs from the current one.
    virtual void ChangePitch(float pitch);
    virtual bool IsBGM() const { return true; }
    bool IsMute() const { return _isMute; }

protected:
    // Creates the sources (not playing on enable, at _volumeDefult, looping as _isLoop) and loads
    // every clip of _audioDirectoryPath; a later clip of the same name replaces the earlier one.
    void Init() override;
    // The clip of that name, or null.
    std::shared_ptr<engine::AudioClip> FindClip(const std::string& name) const;

    float _pitch = 1;
    std::string _nextAudioName;  // the track to start once a fade-out ends (music only)
    bool _isMute = false;
    std::vector<engine::AudioSource*> _audioSourceList;  // components of this object
    int _audioSourceNum = 0;
    float _volumeDefult = 1;
    bool _isLoop = false;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _audoClipDic;
    std::string _audioDirectoryPath;

private:
    int _muteToken = 0;
};
