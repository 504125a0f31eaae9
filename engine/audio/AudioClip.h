#pragma once
// A sound loaded by resource path ("Audio/SE/SE_Button", tried as .ogg, then .wav). Clips are
// shared: the world's AudioSystem caches each one, and every AudioSource playing it holds a
// reference. A clip whose samples are not decoded (the world runs silent, or the clip was made for a
// test) still knows its length, so playback state and timing behave the same with or without sound.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class AudioClip {
public:
    // A clip with no samples: it plays silently for lengthSeconds. path may be any label.
    AudioClip(std::string path, float lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Loads through the world's AudioSystem (cached, decoded when there is a device). A world
    // without one gets an uncached silent clip that still has the file's length. A missing file
    // logs "Audio clip not found: <path>" and gives null.
    static std::shared_ptr<AudioClip> Load(World& world, const std::string& path);
    // Every clip in a resource folder ("Audio/BGM"), sorted by name; empty when the folder is missing.
    static std::vector<std::shared_ptr<AudioClip>> LoadFolder(World& world, const std::string& folder);

    // The last part of the path: "SE_Button".
    const std::string& Name() const { return _name; }
    // The resource path it was loaded by.
    const std::string& Path() const { return _path; }
    // Seconds at pitch 1.
    float Length() const { return _length; }
    // True while decoded samples are held for the mixer (never in silent runs).
    bool HasSamples() const { return _samples != nullptr; }

private:
    friend class AudioSystem;
    struct Samples;  // decoded audio in the mixer's format; defined by the mixer code

    std::string _path;
    std::string _name;
    float _length;
    std::unique_ptr<Samples> _samples;
};

}  // namespace engine
