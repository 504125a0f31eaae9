#pragma once
// Internal to engine/audio: a clip's decoded samples in the mixer's output format, with the
// resampled copies made for pitches other than 1. Only the mixer code includes this header.
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioClip::Samples {
    struct Pitched {
        std::vector<Sint16> samples;  // owned here: the mixer only borrows them
        Mix_Chunk* chunk = nullptr;
    };

    explicit Samples(Mix_Chunk* decoded) : chunk(decoded) {}
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    // The mixer stops any channel still playing a chunk before freeing it.
    ~Samples() {
        for (auto& [key, copy] : pitched) Mix_FreeChunk(copy.chunk);
        Mix_FreeChunk(chunk);
    }

    Mix_Chunk* chunk;
    std::map<int, Pitched> pitched;  // keyed by pitch in hundredths
};

}  // namespace engine
