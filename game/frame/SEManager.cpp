/*
 * Plays sound effects on a fixed set of sources. PlaySE either plays at once or queues the request
 * with a due time, and Update sends due requests down the same path through PlayDelaySE and Play.
 */
#include "frame/SEManager.h"

#include <algorithm>

#include "Scripts/Constants/AutoCreating/AudioName.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

void SEManager::Init() {
    // The settings are filled in before the base Init runs, so it finds them in place.
    _audioDirectoryPath = std::string(AudioName::SE_FOLDER);
    _audioSourceNum = SOURCE_COUNT;
    _volumeDefult = 1;
    _isLoop = false;
    AudioManager::Init();
}

void SEManager::PlaySE(const std::string& seName, float delay, float pitch, float volume) {
    if (delay <= 0) {
        PlayDelaySE(seName, pitch, volume);
        return;
    }
    // Asked for at 10.0 s with a delay of 0.5, the sound is due at 10.5 and plays in the first
    // Update from then on.
    _delayedSEList.push_back({seName, pitch, volume, Time().realtimeSinceStartup + delay});
}

void SEManager::PlayDelaySE(const std::string& seName, float pitch, float volume) {
    if (_isMute) return;
    auto free = std::find_if(_audioSourceList.begin(), _audioSourceList.end(),
                             [](const engine::AudioSource* source) { return !source->IsPlaying(); });
    if (free == _audioSourceList.end()) return;
    Play(**free, pitch, volume, seName);
}

void SEManager::Play(engine::AudioSource& seSource, float pitch, float volume, const std::string& seName) {
    std::shared_ptr<engine::AudioClip> clip = FindClip(seName);
    // An unknown name leaves the source untouched, so it stays free.
    if (!clip) {
        engine::Log::Warning("No sound effect named " + seName + " in " + _audioDirectoryPath);
        return;
    }
    seSource.SetPitch(pitch);
    seSource.SetClip(clip);
    seSource.SetVolume(volume);
    seSource.Play();
}

void SEManager::StopSE(const std::string& seName) {
    // One sound can be on several sources at once, so the loop does not stop at the first match.
    // Requests still waiting in _delayedSEList are not cancelled.
    for (engine::AudioSource* source : _audioSourceList)
        if (source->Clip() && source->Clip()->Name() == seName) source->Stop();
}

void SEManager::Update() {
    if (_delayedSEList.empty()) return;
    double now = Time().realtimeSinceStartup;
    // Taken out before playing, in the order they were asked for.
    std::vector<DelayedSE> due;
    std::erase_if(_delayedSEList, [&](const DelayedSE& se) {
        if (se.dueAt > now) return false;
        due.push_back(se);
        return true;
    });
    for (const DelayedSE& se : due) PlayDelaySE(se.seName, se.pitch, se.volume);
}
