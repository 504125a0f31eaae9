/*
 * Opens SDL_mixer for the first system that asks for a device, and turns clips and the requests of
 * sources into sound on mixer channels. LoadClip looks in the cache, then decodes the file into a
 * chunk, or reads just its length when silent. A source takes a voice with AcquireVoice, starts it
 * with StartVoice, and later finishes or releases it. The _voices table records what is lent and
 * active with or without a device, so a silent system goes through the same steps and leaves out
 * the mixer calls.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSamples.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
// 1024 frames is about 23 ms at 44100 Hz: short enough that a tap sounds with the touch.
constexpr int BUFFER_FRAMES = 1024;
constexpr int FIRST_VOICES = 32;
constexpr int BYTES_PER_SAMPLE = 2;  // AUDIO_S16SYS

// The mixer, its channel table and its decoders are process-wide, so one system owns them.
const AudioSystem* g_deviceOwner = nullptr;

// Rounds a gain to SDL_mixer's steps of 0 to 128: 0.5 gives 64, 0.3 gives 38, and a gain outside
// 0..1 is clamped.
int MixerVolume(float volume) {
    return std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 100));
}

std::string MixerError() {
    return Mix_GetError();
}

}  // namespace

AudioSystem::AudioSystem(AudioMode mode) {
    if (mode == AudioMode::Silent) return;
    if (g_deviceOwner) {
        Log::Warning("Audio device already open in another AudioSystem: this one is silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio unavailable (") + SDL_GetError() + "): sound is off");
        return;
    }
    // Without Ogg support .wav clips still play; an .ogg that fails to load says so itself.
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts to whatever the device wants, so every decoded clip
    // is in one known layout (16-bit, 44100 Hz, stereo) that pitch resampling can rely on.
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        Log::Warning("Audio unavailable (" + MixerError() + "): sound is off");
        // Undo what was opened so far; g_deviceOwner is still null, so a later system may try the
        // device again.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&_frequency, &format, &_channels);
    _device = true;
    g_deviceOwner = this;
    // Voice i is mixer channel i, so the table and the channels must grow together.
    Mix_AllocateChannels(FIRST_VOICES);
    _voices.resize(FIRST_VOICES);
}

AudioSystem::~AudioSystem() {
    if (_device) Mix_HaltChannel(-1);
    // Clips may outlive the system (a static table holds one): they keep their length, lose
    // their samples, and play silently from now on.
    for (auto& [path, clip] : _clips) clip->_samples.reset();
    if (!_device) return;
    // The samples had to be freed above, while the mixer was still open, since freeing a chunk
    // goes through the mixer to halt channels that use it.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOwner = nullptr;
}

// ---------------------------------------------------------------- clips

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    if (auto it = _clips.find(path); it != _clips.end()) return it->second;
    // A path that failed once is not looked up again by this system, even if its file appears
    // later.
    if (_missing.count(path)) return nullptr;
    std::shared_ptr<AudioClip> clip;
    if (auto file = Resources::Find(path, {".ogg", ".wav"})) {
        clip = Decode(path, *file);
    } else {
        Log::Warning("Audio clip not found: " + path);
    }
    if (!clip) {
        _missing.insert(path);  // one line per path, however often the game asks
        return nullptr;
    }
    _clips[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioSystem::Decode(const std::string& path, const std::string& file) {
    if (!_device) {
        auto length = AudioFileInfo::Length(file);
        if (!length) {
            Log::Warning("Audio clip not readable: " + path);
            return nullptr;
        }
        return std::make_shared<AudioClip>(path, *length);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Warning("Audio clip not readable: " + path + " (" + MixerError() + ")");
        return nullptr;
    }
    // Bytes of output per second: 44100 Hz in stereo is 44100 * 2 * 2 = 176400, so a chunk of
    // 352800 bytes lasts 2 seconds.
    double bytesPerSecond = double(_frequency) * _channels * BYTES_PER_SAMPLE;
    auto clip = std::make_shared<AudioClip>(path, static_cast<float>(chunk->alen / bytesPerSecond));
    clip->_samples = std::make_unique<AudioClip::Samples>(chunk);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioSystem::LoadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    // Trailing slashes go, so that "Audio/SE/" and "Audio/SE" lead to the same cache keys.
    std::string base = folder;
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::error_code error;
    fs::path dir = fs::path(Resources::Root()) / base;
    if (!fs::is_directory(dir, error)) {
        Log::Warning("Audio folder not found: " + folder);
        return {};
    }
    // A clip may exist as both .ogg and .wav; LoadClip picks the file, so collect names once.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        auto ext = entry.path().extension().string();
        if (entry.is_regular_file(error) && (ext == ".ogg" || ext == ".wav"))
            names.insert(entry.path().stem().string());
    }
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const auto& name : names)
        if (auto clip = LoadClip(base + "/" + name)) clips.push_back(std::move(clip));
    return clips;
}

// ---------------------------------------------------------------- voices

bool AudioSystem::VoiceMixing(int voice) const {
    // SDL_mixer counts a paused channel as playing, so a held voice is not mistaken for a quiet
    // one.
    return _device && Mix_Playing(voice) != 0;
}

int AudioSystem::AcquireVoice() {
    // Prefer a voice that has gone quiet; next, more voices; last, cut a finished sound's tail.
    int tail = -1;
    for (int i = 0; i < static_cast<int>(_voices.size()); ++i) {
        if (_voices[i].lent) continue;
        if (!VoiceMixing(i)) {
            _voices[i] = Voice{true, false, 1};
            return i;
        }
        if (tail < 0) tail = i;
    }
    int count = static_cast<int>(_voices.size());
    if (count < MAX_VOICES) {
        // Doubles from 32 through 64 and 128 to 256; the first new index, count, is the voice
        // handed out.
        int grown = std::min(MAX_VOICES, std::max(FIRST_VOICES, count * 2));
        if (_device) Mix_AllocateChannels(grown);
        _voices.resize(grown);
        _voices[count] = Voice{true, false, 1};
        return count;
    }
    if (tail >= 0) {
        Mix_HaltChannel(tail);
        _voices[tail] = Voice{true, false, 1};
        return tail;
    }
    if (!_warnedFull) {
        Log::Warning("All " + std::to_string(MAX_VOICES) + " audio voices are busy: sounds are dropped");
        _warnedFull = true;
    }
    return -1;
}

// Without halt the channel may still be mixing while the voice is free to lend again; AcquireVoice
// treats that as a tail it may cut.
void AudioSystem::ReleaseVoice(int voice, bool halt) {
    if (!Valid(voice)) return;
    _voices[voice].lent = false;
    _voices[voice].active = false;
    if (halt && _device) Mix_HaltChannel(voice);
}

// lent stays true, so AcquireVoice passes this voice over until ReleaseVoice is called.
void AudioSystem::FinishVoice(int voice, bool halt) {
    if (!Valid(voice)) return;
    _voices[voice].active = false;
    if (halt && _device) Mix_HaltChannel(voice);
}

void AudioSystem::StartVoice(int voice, AudioClip& clip, float pitch, bool loop, float volume) {
    if (!Valid(voice)) return;
    // Recorded before the early return, so a silent voice still counts in SoundingVoices and
    // reports its gain.
    _voices[voice].volume = volume;
    _voices[voice].active = true;
    if (!_device || !clip._samples) return;
    AudioClip::Samples& samples = *clip._samples;
    Mix_Chunk* chunk = samples.chunk;
    int key = PitchKey(pitch);
    if (key != 100) {
        auto it = samples.pitched.find(key);
        if (it == samples.pitched.end()) {
            // Linear resampling: at pitch p the output frame i reads input frame i * p, so the
            // clip plays p times as fast and sounds p times as high.
            std::size_t channels = static_cast<std::size_t>(_channels);
            std::size_t frames = samples.chunk->alen / (channels * BYTES_PER_SAMPLE);
            std::vector<Sint16> in(frames * channels);
            std::memcpy(in.data(), samples.chunk->abuf, in.size() * BYTES_PER_SAMPLE);
            // At pitch 1.5 the step is 1.5 and 1000 frames become 666; output frame 1 reads
            // position 1.5, halfway between input frames 1 and 2.
            double step = key / 100.0;
            std::size_t outFrames = std::max<std::size_t>(1, static_cast<std::size_t>(frames / step));
            AudioClip::Samples::Pitched copy;
            copy.samples.resize(outFrames * channels);
            for (std::size_t i = 0; i < outFrames && frames > 0; ++i) {
                double at = i * step;
                std::size_t a = std::min(static_cast<std::size_t>(at), frames - 1);
                // The last frame has none after it to blend with, so it is blended with itself.
                std::size_t b = std::min(a + 1, frames - 1);
                double f = at - a;
                for (std::size_t c = 0; c < channels; ++c)
                    copy.samples[i * channels + c] = static_cast<Sint16>(
                        std::lround(in[a * channels + c] * (1 - f) + in[b * channels + c] * f));
            }
            // The chunk points into copy.samples without copying them; moving the vector into the
            // map keeps its buffer in place, so the pointer stays good.
            copy.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.samples.data()),
                                           static_cast<Uint32>(copy.samples.size() * BYTES_PER_SAMPLE));
            it = samples.pitched.emplace(key, std::move(copy)).first;
        }
        // If no chunk could be made for the copy, the clip plays at its own pitch instead.
        if (it->second.chunk) chunk = it->second.chunk;
    }
    // A channel keeps its last volume, so the new one is set before the sound starts.
    Mix_Volume(voice, MixerVolume(volume));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
        Log::Warning("Audio clip failed to play: " + clip.Path());
}

void AudioSystem::SetVoiceVolume(int voice, float volume) {
    if (!Valid(voice)) return;
    _voices[voice].volume = volume;
    if (_device) Mix_Volume(voice, MixerVolume(volume));
}

void AudioSystem::PauseVoice(int voice) {
    if (!Valid(voice) || !_device) return;
    Mix_ExpireChannel(voice, -1);
    Mix_Pause(voice);
}

// The timer that PauseVoice cancelled does not come back: a voice that still has to end needs a
// new EndVoiceAfter.
void AudioSystem::ResumeVoice(int voice) {
    if (Valid(voice) && _device) Mix_Resume(voice);
}

void AudioSystem::EndVoiceAfter(int voice, float seconds) {
    if (!Valid(voice) || !_device) return;
    // In whole milliseconds and at least 1, because 0 would clear the timer instead: 0.0004
    // seconds rounds to 0 and becomes 1.
    Mix_ExpireChannel(voice, std::max(1, static_cast<int>(std::lround(seconds * 1000))));
}

// ---------------------------------------------------------------- diagnostics

int AudioSystem::SoundingVoices() const {
    int count = 0;
    for (int i = 0; i < static_cast<int>(_voices.size()); ++i)
        if (_device ? VoiceMixing(i) : _voices[i].active) ++count;
    return count;
}

float AudioSystem::VoiceVolume(const AudioSource& source) const {
    int voice = source._voice;
    // A voice index means something only in the system that lent it.
    if (source._system != this || !Valid(voice)) return -1;
    // Passing -1 reads the volume without setting it; the answer comes in steps of 1/128, so a
    // gain of 0.3 reads back as 0.296875.
    if (_device) return static_cast<float>(Mix_Volume(voice, -1)) / MIX_MAX_VOLUME;
    return _voices[voice].volume;
}

}  // namespace engine
