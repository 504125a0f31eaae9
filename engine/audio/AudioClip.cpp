/*
 * Names clips and passes loading to the world's AudioSystem, or to a temporary silent one when the
 * world has none.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSamples.h"
#include "engine/core/World.h"

namespace engine {

AudioClip::AudioClip(std::string path, float lengthSeconds) : _path(std::move(path)), _length(lengthSeconds) {
    auto slash = _path.find_last_of('/');
    _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

// Defined here because unique_ptr needs the complete Samples type to delete it, and the header
// only declares it.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(World& world, const std::string& path) {
    if (auto* audio = world.GetSubsystem<AudioSystem>()) return audio->LoadClip(path);
    // Without a system there is nothing to decode for; a throwaway silent one reads the length.
    AudioSystem silent(AudioMode::Silent);
    return silent.LoadClip(path);
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(World& world, const std::string& folder) {
    if (auto* audio = world.GetSubsystem<AudioSystem>()) return audio->LoadFolder(folder);
    // The returned shared_ptrs keep the clips alive after this local system is destroyed.
    AudioSystem silent(AudioMode::Silent);
    return silent.LoadFolder(folder);
}

}  // namespace engine
