#pragma once
// Reads how long a sound file plays from its headers alone, without decoding it, so silent runs
// know clip lengths. Understands RIFF WAVE (PCM) and Ogg Vorbis. Internal to engine/audio.
#include <optional>
#include <string>

namespace engine {

class AudioFileInfo {
public:
    // Seconds of audio in the file; nothing when it is missing or not a format read here.
    static std::optional<float> Length(const std::string& file);
};

}  // namespace engine
