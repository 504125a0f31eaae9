/*
 * Checks the playing state, position and voices of AudioSource against world time. The fixture
 * builds a World with the backend named by the test parameter, MakeSource adds a source with a
 * loaded clip, and Seconds moves the clock in fixed steps, so no test waits for real sound. State
 * tests run on all three backends. Voice tests read the audio system directly and therefore leave
 * out the backend without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using engine::AudioClip;
using engine::AudioMode;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;
using engine::World;

namespace {

// The same behaviour is expected with no audio system at all, with a silent one and with a real
// mixer (the dummy driver in tests), so every state test runs on all three.
enum class Backend { None, Silent, Device };

const char* Name(Backend backend) {
    switch (backend) {
        case Backend::None:
            return "NoSystem";
        case Backend::Silent:
            return "Silent";
        case Backend::Device:
            return "Device";
    }
    return "";
}
// Gives the test name a readable ending such as "Silent" instead of an index.
std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return Name(info.param);
}
// GoogleTest finds this overload by the type of its argument and uses it to print the parameter in
// messages.
void PrintTo(Backend backend, std::ostream* out) {
    *out << Name(backend);
}

constexpr double FRAME = 0.1;
constexpr float NEAR = 1e-3f;

class AudioSourceTest : public testing::TestWithParam<Backend> {
protected:
    // Runs before each test body. With Backend::None no system is added and audio stays null, so
    // shared tests must check it before use. A skip here also skips the body.
    void SetUp() override {
        if (GetParam() != Backend::None)
            audio = &world.AddSubsystem<AudioSystem>(GetParam() == Backend::Device ? AudioMode::Device
                                                                                   : AudioMode::Silent);
        if (GetParam() == Backend::Device && !audio->HasDevice()) GTEST_SKIP() << "no audio device here";
    }

    // Does not check the clip; tests that depend on it assert Clip() or its length themselves.
    AudioSource& MakeSource(const std::string& name, const std::string& clipPath) {
        auto& source = world.CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(AudioClip::Load(world, clipPath));
        return source;
    }

    // Adding 0.5 rounds to the nearest frame. In doubles 0.7 / 0.1 falls just below 7, and plain
    // truncation would run 6 frames.
    void Seconds(double seconds) { world.RunFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }

    World world;
    AudioSystem* audio = nullptr;
};

}  // namespace

TEST_P(AudioSourceTest, PlayPauseResumeAndStopFollowTheClipInRealTime) {
    auto& source = MakeSource("chime", "Audio/SE/SE_Clear");
    ASSERT_TRUE(source.Clip());
    float length = source.Clip()->Length();
    // The steps below rely on this length: 1.0 s played plus 0.7 s more passes the end at 1.6 s.
    ASSERT_NEAR(length, 1.6f, 0.01f);

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.5);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, NEAR);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    Seconds(0.5);
    // Half a second went by while paused, and the position did not move.
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, NEAR);

    // Sound is not game time: a paused game (time scale 0) does not hold it.
    world.SetTimeScale(0);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.5);
    EXPECT_NEAR(source.PlaybackTime(), 1.0f, NEAR);

    // It ends by itself after its length.
    Seconds(0.7);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
    // A finished sound reports position 0, not its length.
    EXPECT_EQ(source.PlaybackTime(), 0.0f);

    // Play restarts from the top, and Stop cuts it off at once.
    source.Play();
    Seconds(0.3);
    source.Play();
    // Without the restart the position would still be 0.3.
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Without an audio system there are no voices to count.
    if (audio) {
        EXPECT_EQ(audio->SoundingVoices(), 0);
    }
}

TEST_P(AudioSourceTest, LoopingRepeatsUntilLoopIsSwitchedOffThenFinishesThePass) {
    auto& source = MakeSource("pour", "Audio/SE/SE_Pour");
    ASSERT_TRUE(source.Clip());
    ASSERT_NEAR(source.Clip()->Length(), 2.0f, 0.01f);
    source.SetLoop(true);
    source.Play();
    Seconds(4.5);
    // 4.5 s of a 2 s loop is two full passes and 0.5 s of the third.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, NEAR);

    source.SetLoop(false);
    // The third pass goes from 0.5 to 1.5 s here, and the next 0.6 s takes it past 2.0, where it
    // ends.
    Seconds(1.0);
    EXPECT_TRUE(source.IsPlaying());  // not cut off mid-pass
    Seconds(0.6);
    EXPECT_FALSE(source.IsPlaying());

    // Switched on during a single pass, it carries on past the end.
    source.Play();
    Seconds(1.0);
    source.SetLoop(true);
    Seconds(1.5);
    EXPECT_TRUE(source.IsPlaying());
    // 1.0 + 1.5 = 2.5 s played, which is 0.5 s into the second pass.
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, NEAR);
}

TEST_P(AudioSourceTest, PitchChangesHowLongAClipPlaysFromTheNextPlay) {
    auto& source = MakeSource("gem", "Audio/SE/SE_Gem");
    ASSERT_TRUE(source.Clip());
    ASSERT_NEAR(source.Clip()->Length(), 0.6f, 0.01f);

    // At pitch 2 the 0.6 s clip lasts 0.3 s, so 0.2 s brings it to 0.4 and the next 0.2 s past its
    // end.
    source.SetPitch(2);
    source.Play();
    Seconds(0.2);
    EXPECT_NEAR(source.PlaybackTime(), 0.4f, NEAR);  // clip seconds, not real ones
    source.SetPitch(1);                              // the running sound keeps its pitch
    Seconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Seconds(0.4);
    // Now at pitch 1: after 0.4 s the clip still has 0.2 s left, while at pitch 2 it would have
    // ended at 0.3 s.
    EXPECT_TRUE(source.IsPlaying());
}

// Voices belong to an audio system, so these run with one, silent or not.
using AudioVoiceTest = AudioSourceTest;

TEST_P(AudioVoiceTest, SeveralSourcesSoundTogetherAndDisablingOrDestroyingOneSilencesIt) {
    auto& music = MakeSource("music", "Audio/BGM/BGM_Title");
    auto& tap = MakeSource("tap", "Audio/SE/SE_Button");
    auto& pour = MakeSource("pour", "Audio/SE/SE_Pour");
    music.SetLoop(true);
    music.Play();
    tap.Play();
    pour.Play();
    // A one-shot gets a voice of its own beside the source's clip, so three sources make four
    // voices.
    pour.PlayOneShot(AudioClip::Load(world, "Audio/SE/SE_Gem"));
    EXPECT_EQ(audio->SoundingVoices(), 4);
    EXPECT_TRUE(music.IsPlaying() && tap.IsPlaying() && pour.IsPlaying());

    tap.SetEnabled(false);
    EXPECT_FALSE(tap.IsPlaying());
    EXPECT_EQ(audio->SoundingVoices(), 3);
    engine::LogCapture log;
    // A disabled source refuses Play with a warning and stays silent.
    tap.Play();
    EXPECT_FALSE(tap.IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AudioSource on 'tap' is disabled: Play ignored"));

    pour.GetGameObject().SetActive(false);  // takes its one-shot with it
    // Of the three voices left, pour held two, its clip and its one-shot; only the music remains.
    EXPECT_EQ(audio->SoundingVoices(), 1);

    world.Destroy(&music.GetGameObject());
    // Destroy is followed by one frame before the voices are counted.
    world.Frame(FRAME);
    EXPECT_EQ(audio->SoundingVoices(), 0);
}

TEST_P(AudioVoiceTest, VolumeAndMuteReachTheMixerWhilePlaying) {
    auto& source = MakeSource("music", "Audio/BGM/BGM_InGame");
    source.SetLoop(true);
    source.SetVolume(0.25f);
    source.Play();
    EXPECT_NEAR(audio->VoiceVolume(source), 0.25f, 0.01f);
    Seconds(0.3);
    source.SetVolume(0.5f);
    EXPECT_NEAR(audio->VoiceVolume(source), 0.5f, 0.01f);
    source.SetMute(true);
    EXPECT_EQ(audio->VoiceVolume(source), 0.0f);
    // The volume from before the mute must come back, so muting may not overwrite it.
    source.SetMute(false);
    EXPECT_NEAR(audio->VoiceVolume(source), 0.5f, 0.01f);
    source.SetVolume(3);  // out of range: clamped
    EXPECT_NEAR(audio->VoiceVolume(source), 1.0f, 0.01f);
}

// Runs each state test once per backend, with names ending in NoSystem, Silent or Device.
INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceTest,
                         testing::Values(Backend::None, Backend::Silent, Backend::Device), BackendName);
// Leaves out Backend::None, so the voice tests can use audio without a null check.
INSTANTIATE_TEST_SUITE_P(Backends, AudioVoiceTest, testing::Values(Backend::Silent, Backend::Device),
                         BackendName);
