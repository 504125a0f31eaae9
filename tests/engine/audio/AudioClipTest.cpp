/*
 * Checks that clips are found, measured and cached, and that bad ones are reported. Silent and
 * Device systems load the same paths, and their lengths must agree; the Device half is left out
 * where no device opens. Besides the shipped clips, the tests write their own files into a
 * ScratchResources folder, which becomes the resource root while that object lives. Paths passed
 * to LoadClip are relative to this root and have no extension.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

using engine::AudioClip;
using engine::AudioMode;
using engine::AudioSystem;

namespace {

// The range is wide enough to let a clip be edited a little without changing the test.
struct ShippedClip {
    const char* path;
    float minSeconds;
    float maxSeconds;
};

// Effects are short; music loops run 8 to 16 seconds.
const ShippedClip SHIPPED[] = {
    {"Audio/SE/SE_Button", 0.05f, 0.5f}, {"Audio/SE/SE_Clear", 0.5f, 2.5f}, {"Audio/SE/SE_Miss", 0.1f, 1.0f},
    {"Audio/SE/SE_Pour", 1.0f, 4.0f},    {"Audio/SE/SE_Gem", 0.1f, 1.0f},   {"Audio/BGM/BGM_Title", 8, 16},
    {"Audio/BGM/BGM_InGame", 8, 16},     {"Audio/BGM/BGM_Result", 8, 16},
};

// A resource root of its own for files a test writes, restored afterwards.
class ScratchResources {
public:
    ScratchResources() : _previous(engine::Resources::Root()) {
        // The random number keeps test processes running at the same time out of each other's
        // folders.
        _root = std::filesystem::temp_directory_path() /
                ("huefall-audio-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_root / "Audio");
        engine::Resources::SetRoot(_root.string());
    }
    ~ScratchResources() {
        // The root is switched back first, so it never points at a deleted folder.
        engine::Resources::SetRoot(_previous);
        std::filesystem::remove_all(_root);
    }
    std::string File(const std::string& relative) const { return (_root / relative).string(); }

private:
    std::string _previous;
    std::filesystem::path _root;
};

// WAV numbers are little-endian: 0x1234 is written as 34 12.
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xff)).put(char(v >> 8));
}
// Low half first, which keeps the whole number little-endian.
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// A mono 16-bit WAV of frames samples, with an odd-sized chunk before the data as some editors
// write, so a reader that ignores chunk sizes or padding gets the length wrong.
void WriteWave(const std::string& file, std::uint32_t rate, std::uint32_t frames) {
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t dataBytes = frames * 2, listBytes = 5;
    out.write("RIFF", 4);
    // The RIFF size counts everything after itself, including the pad byte that the LIST size
    // leaves out. For 5513 frames that is 4 + 24 + 14 + 11034 = 11076.
    Put32(out, 4 + (8 + 16) + (8 + listBytes + 1) + (8 + dataBytes));
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate * 2);  // bytes per second
    Put16(out, 2);         // bytes per frame
    Put16(out, 16);
    out.write("LIST", 4);
    Put32(out, listBytes);
    // Writes six bytes: the four letters, a fifth counted byte and the pad byte that brings the
    // next chunk to an even offset.
    out.write("INFO\0\0", listBytes + 1);
    out.write("data", 4);
    Put32(out, dataBytes);
    // A sawtooth that climbs from 0 to 16128 and starts again every 64 samples.
    for (std::uint32_t i = 0; i < frames; ++i) Put16(out, static_cast<std::uint16_t>((i % 64) * 256));
}

}  // namespace

TEST(AudioClip, ShippedClipsLoadWithTheSameLengthWhetherDecodedOrSilent) {
    AudioSystem silent(AudioMode::Silent);
    AudioSystem device(AudioMode::Device);
    for (const auto& shipped : SHIPPED) {
        SCOPED_TRACE(shipped.path);
        auto header = silent.LoadClip(shipped.path);
        ASSERT_TRUE(header);
        // A silent system knows the length but holds no samples.
        EXPECT_FALSE(header->HasSamples());
        EXPECT_GE(header->Length(), shipped.minSeconds);
        EXPECT_LE(header->Length(), shipped.maxSeconds);
        // The silent checks above still count for each clip on a machine without sound.
        if (!device.HasDevice()) continue;
        auto decoded = device.LoadClip(shipped.path);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(decoded->HasSamples());
        EXPECT_NEAR(decoded->Length(), header->Length(), 0.002f);
        // Compares pointers, so the second load must return the very same clip object.
        EXPECT_EQ(device.LoadClip(shipped.path), decoded);  // cached
    }

    std::vector<std::string> names;
    for (const auto& clip : silent.LoadFolder("Audio/BGM")) names.push_back(clip->Name());
    // The folder comes back sorted by name, not in the order of the table above.
    EXPECT_EQ(names, (std::vector<std::string>{"BGM_InGame", "BGM_Result", "BGM_Title"}));
}

TEST(AudioClip, WaveHeadersGiveTheLengthSilentOrDecoded) {
    ScratchResources scratch;
    // 5513 samples / 22050 per second = 0.25002 s.
    WriteWave(scratch.File("Audio/tone.wav"), 22050, 5513);  // 0.25 s
    AudioSystem silent(AudioMode::Silent);
    auto header = silent.LoadClip("Audio/tone");
    ASSERT_TRUE(header);
    EXPECT_NEAR(header->Length(), 0.25f, 0.001f);

    AudioSystem device(AudioMode::Device);
    if (!device.HasDevice()) return;
    auto decoded = device.LoadClip("Audio/tone");  // resampled to the device rate on load
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(decoded->Length(), 0.25f, 0.002f);
}

TEST(AudioClip, AMissingClipLogsOneLinePerPathAndGivesNull) {
    engine::World world;
    world.AddSubsystem<AudioSystem>(AudioMode::Silent);
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::Load(world, "Audio/SE/SE_Nothing"), nullptr);
    // The second load of the same path must give null again but add no second line to the log.
    EXPECT_EQ(AudioClip::Load(world, "Audio/SE/SE_Nothing"), nullptr);
    EXPECT_EQ(log.Count("Audio clip not found: Audio/SE/SE_Nothing"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio clip not found: Audio/SE/SE_Nothing"));

    // A file that is there but not a sound is reported too, not played as garbage.
    ScratchResources scratch;
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // looks for it.
    std::ofstream(scratch.File("Audio/notes.wav")) << "not a sound";
    EXPECT_EQ(AudioClip::Load(world, "Audio/notes"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio clip not readable: Audio/notes"));
}
